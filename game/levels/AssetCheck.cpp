/*
 * Runs the game's own loaders over the content folder and gathers what they log, so a loader's
 * message counts as a finding. ValidateAssets sets up a ProblemSink, loads the tables and then the
 * levels, and passes them to checks that compare them with each other. Those checks log through
 * Report, whose lines reach the same sink, so no list of problems is handed around. The sink has
 * to exist before the first load, since it hears only what is logged during its life.
 */
#include "game/levels/AssetCheck.h"

#include <algorithm>
#include <functional>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/Resources.h"
#include "game/core/PrefKeys.h"
#include "game/levels/Assets.h"
#include "game/levels/ResourceCheck.h"

namespace bindery {
namespace {

// Borrows a JsonReader on an empty value for its wording, so these lines have the same form as a
// parser's. Logging the line as an error is also what puts it into the result.
void Report(const std::string& path, std::string_view field, std::string_view what) {
    static const nlohmann::json nothing;
    engine::JsonReader reader(nothing, path + ".json");
    reader.Problem(field, what);
    engine::LogError(reader.Problems().front());
}

// Resource paths of the JSON files under `folder` of the content root, sorted.
std::vector<std::string> AssetsIn(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code error;
    const auto& root = engine::Resources::Root();
    // A folder that cannot be opened sets error and ends the loop, so the list comes back empty.
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Taken relative to the root and without its extension, "Levels/Level 1.json" becomes
        // "Levels/Level 1", the form the loaders expect.
        auto relative = it->path().lexically_relative(root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The level paths the level table names, left-out ones too: they have their own line.
std::set<std::string> ListedPaths() {
    std::set<std::string> paths;
    auto root = engine::Resources::LoadJson(Assets::LevelTablePath);
    if (!root || !root->is_object()) return paths;
    auto levels = root->find("levels");
    if (levels == root->end() || !levels->is_array()) return paths;
    for (const auto& entry : *levels)
        if (entry.is_string()) paths.insert(entry.get<std::string>());
    return paths;
}

struct Owner {
    std::string path;  // resource path of the asset holding the id
    std::string field;
};

// Level ids, their derived keys and inner ids share the preference key space.
void CheckKeySpace(const std::map<std::string, std::shared_ptr<Level>>& levels,
                   const std::shared_ptr<InnerTable>& inners) {
    std::map<std::string, Owner> ids;  // level and inner ids (level duplicates: the table reports them)
    // emplace keeps the first owner of an id. Levels go in first, so an id shared by a level and
    // an inner is reported at the inner.
    for (const auto& [path, level] : levels) ids.emplace(level->id, Owner{path, "id"});
    if (inners)
        for (size_t i = 0; i < inners->inners.size(); ++i) {
            Owner owner{std::string(Assets::InnerTablePath), "inners[" + std::to_string(i) + "].id"};
            auto [it, fresh] = ids.emplace(inners->inners[i].id, owner);
            if (!fresh) Report(owner.path, owner.field, "'" + it->first + "' is also the id of " + it->second.path + ".json");
        }
    // Runs once all ids are in, so a clash is found whichever asset comes first. With a suffix
    // "_x", the level "fox" claims "fox_x", and the asset that has this as its id gets the report.
    for (const auto& [path, level] : levels)
        for (std::string_view suffix : PrefKeys::IdSuffixes) {
            auto it = ids.find(level->id + std::string(suffix));
            if (it != ids.end())
                Report(it->second.path, it->second.field,
                       "'" + it->first + "' is a preference key of the level " + path + ".json");
        }
}

void CheckStickers(const std::map<std::string, std::shared_ptr<Level>>& levels) {
    for (const auto& [path, level] : levels)
        for (size_t i = 0; i < level->states.size(); ++i) {
            const Level::State& state = level->states[i];
            if (!state.IsSticker()) continue;
            for (size_t k = 0; k < state.sprite.size(); ++k)
                if (!state.AllDecal(state.sprite[k]))
                    Report(path, "states[" + std::to_string(i) + "].sprite[" + std::to_string(k) + "]",
                           "'" + state.sprite[k] + "' is not in " + std::string(Assets::DecalTablePath) + ".json");
        }
}

// The problem lines: every warning and error logged while the check runs (the loaders'
// own lines are problems), except those of work run quietly.
class ProblemSink {
public:
    ProblemSink()
        : id(engine::logging::AddSink([this](engine::LogLevel level, std::string_view line) {
              if (level != engine::LogLevel::Info && quiet == 0) lines.emplace_back(line);
          })) {}
    ~ProblemSink() { engine::logging::RemoveSink(id); }
    // The callback holds this object's address, so a copy would not be the one it fills, and the
    // copy's destructor would remove the sink of the first.
    ProblemSink(const ProblemSink&) = delete;
    ProblemSink& operator=(const ProblemSink&) = delete;

    void Quietly(const std::function<void()>& work) {
        // A count and not a flag, so nested quiet work stays quiet until the outermost ends.
        ++quiet;
        work();
        --quiet;
    }
    std::vector<std::string> lines;

private:
    int quiet = 0;
    // Last of the members, so lines and quiet are ready before the constructor registers the
    // callback that uses them.
    engine::logging::SinkId id;
};

}  // namespace

std::vector<std::string> ValidateAssets(const std::function<bool(std::string_view)>& templateExists) {
    ProblemSink sink;
    // A cached asset loads without logging again, so the caches must be empty for its problems to
    // reach the sink.
    Assets::Clear();

    for (const std::string& path : AssetsIn(Assets::PalettesFolder)) Assets::LoadColorTable(path);
    Assets::LoadColorTable(Assets::ColorTablePath);
    auto decals = Assets::LoadDecalTable(Assets::DecalTablePath);
    auto inners = Assets::LoadInnerTable(Assets::InnerTablePath);
    auto table = Assets::LoadLevelTable(Assets::LevelTablePath);

    std::map<std::string, std::shared_ptr<Level>> levels;  // every good level file, by path
    for (const std::string& path : AssetsIn(Assets::LevelsFolder))
        if (auto level = Assets::LoadLevel(path)) levels.emplace(path, level);

    // Skipped when the table did not load, so that one broken table does not get every level
    // reported as unlisted.
    if (table) {
        std::set<std::string> listed = ListedPaths();
        for (const auto& [path, level] : levels)
            if (!listed.count(path))
                Report(path, "id", "the level is not listed in " + std::string(Assets::LevelTablePath) + ".json");
    }

    CheckKeySpace(levels, inners);
    CheckStickers(levels);
    auto quietly = [&sink](const std::function<void()>& work) { sink.Quietly(work); };
    checks::CheckLevelResources(levels, templateExists, Report, quietly);
    checks::CheckTableResources(decals, inners, Report, quietly);

    Assets::Clear();
    return sink.lines;
}

}  // namespace bindery
