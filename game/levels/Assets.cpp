/*
 * Loads each asset at most once between two calls of Clear and hands every caller the same shared
 * object. The public loaders differ in their cache and parser, while Load does the common work of
 * finding, reading, parsing and logging. The caches sit in one static that nothing here locks, so
 * calls must not come from several threads at once.
 */
#include "game/levels/Assets.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "game/levels/AssetParsers.h"

namespace bindery::Assets {
namespace {

// One map per kind; a failed load is kept as nullptr, so its lines are logged once.
template <class T>
using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

struct Caches {
    Cache<Level> levels;
    Cache<ColorTable> palettes;
    Cache<DecalTable> decals;
    Cache<InnerTable> inners;
    Cache<LevelTable> levelTables;
    Cache<ThreadMaterial> materials;
};

Caches& State() {
    static Caches caches;
    return caches;
}

template <class T, class Parse>
std::shared_ptr<T> Load(Cache<T>& cache, std::string_view path, Parse parse) {
    // Failures are found here too, as nullptr, so a file corrected while the game runs is not read
    // again before Clear.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    // Held as nothing while it loads: an asset that names itself reads nothing.
    cache.emplace(std::string(path), nullptr);
    std::shared_ptr<T> asset;
    if (auto root = engine::Resources::LoadJson(path)) {  // missing or malformed: its one line is logged
        std::string file = std::string(path) + ".json";
        if (!root->is_object()) {
            engine::LogError(file + ": expected an object of fields at the top");
        } else {
            engine::JsonReader reader(*root, file);
            asset = parse(*root, reader);
            // Problems are logged even when an asset came back, since a table can lose bad entries
            // and still be usable.
            for (const std::string& problem : reader.Problems()) engine::LogError(problem);
        }
    }
    // The entry made above must still exist, so nothing that runs during a parse may call Clear.
    cache.find(path)->second = asset;
    return asset;
}

// "Levels/Level 1" → "Level 1".
std::string AssetName(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

template <class T>
void Forget(Cache<T>& cache) {
    // Unload needs the paths, so it runs before the map is emptied.
    for (const auto& entry : cache) engine::Resources::Unload(entry.first);
    cache.clear();
}

}  // namespace

std::shared_ptr<Level> LoadLevel(std::string_view path) {
    return Load(State().levels, path, [path](const nlohmann::json& root, const engine::JsonReader& reader) {
        auto level = parsers::ParseLevel(root, reader);
        if (level) level->assetName = AssetName(path);
        return level;
    });
}

std::shared_ptr<const ColorTable> LoadColorTable(std::string_view path) {
    return Load(State().palettes, path, parsers::ParseColorTable);
}

std::shared_ptr<const DecalTable> LoadDecalTable(std::string_view path) {
    return Load(State().decals, path, parsers::ParseDecalTable);
}

std::shared_ptr<InnerTable> LoadInnerTable(std::string_view path) {
    return Load(State().inners, path, parsers::ParseInnerTable);
}

std::shared_ptr<const LevelTable> LoadLevelTable(std::string_view path) {
    return Load(State().levelTables, path, parsers::ParseLevelTable);
}

std::shared_ptr<const ThreadMaterial> LoadThreadMaterial(std::string_view path) {
    return Load(State().materials, path, parsers::ParseThreadMaterial);
}

// Assets still held elsewhere stay alive, but the next load of their path builds a new object, so
// two copies can then be in use.
void Clear() {
    Caches& s = State();
    Forget(s.levels);
    Forget(s.palettes);
    Forget(s.decals);
    Forget(s.inners);
    Forget(s.levelTables);
    Forget(s.materials);
}

}  // namespace bindery::Assets
