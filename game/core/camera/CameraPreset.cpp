/*
 * Turns JSON files into shared camera presets and keeps the outcome of each load, good or bad, by
 * path. Load looks in the cache first, then parses the file and logs what the reader collected.
 * Validate runs that same Load over the whole folder between two calls to Clear, capturing the log
 * lines as its result. The cache is one static map, so all callers of a path get the same object
 * until it is cleared.
 */
#include "game/core/camera/CameraPreset.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/Resources.h"

namespace bindery::CameraPresets {
namespace {

using engine::JsonReader;

// A failed load stays in the cache as nullptr, so its lines are logged once.
std::map<std::string, std::shared_ptr<CameraPreset>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<CameraPreset>, std::less<>> cache;
    return cache;
}

// Goes through all the fields before deciding, so one load can report several problems; a single
// problem is enough to refuse the preset.
std::shared_ptr<CameraPreset> Parse(const nlohmann::json& root, const JsonReader& reader) {
    // A misspelt field would otherwise fall back to its default without a word.
    static constexpr std::array<std::string_view, 6> known = {"fov", "pos", "isLocal", "duration", "rot", "isFollow"};
    for (const auto& item : root.items())
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) reader.Problem(item.key(), "unknown field");

    auto preset = std::make_shared<CameraPreset>();
    preset->fov = reader.Float("fov");
    preset->pos = reader.Vector3("pos");
    preset->duration = reader.Float("duration");
    preset->isLocal = reader.Bool("isLocal", false);
    preset->rot = reader.Vector3("rot", engine::Vector3::zero);
    preset->isFollow = reader.Bool("isFollow", true);
    // Checked only when the field is present, so an absent one is not also judged by its value.
    // Both ends are excluded: 179.5 passes, 180 is a problem.
    if (reader.Has("fov") && !(preset->fov > 0.0f && preset->fov < 180.0f))
        reader.Problem("fov", "expected degrees between 0 and 180");
    if (reader.Has("duration") && preset->duration < 0.0f) reader.Problem("duration", "expected seconds, not negative");
    return reader.Ok() ? preset : nullptr;
}



}  // namespace

std::shared_ptr<CameraPreset> Load(std::string_view path) {
    auto& cache = Cache();
    // A hit may be a stored nullptr, so the test is on the iterator and not on the preset.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<CameraPreset> preset;
    if (auto root = engine::Resources::LoadJson(path)) {  // missing or malformed: its line is logged
        const std::string file = std::string(path) + ".json";
        if (!root->is_object()) {
            engine::LogError(file + ": expected an object of fields at the top");
        } else {
            JsonReader reader(*root, file);
            preset = Parse(*root, reader);
            for (const std::string& problem : reader.Problems()) engine::LogError(problem);
        }
    }
    cache.emplace(std::string(path), preset);
    return preset;
}

std::vector<std::string> Validate() {
    // Cached results would skip the files, and a cached failure would add no line to the capture.
    Clear();
    engine::LogCapture sink(engine::LogLevel::Warning);  // the loaders' own lines are the problems
    std::vector<std::string> paths;
    std::error_code error;
    const auto& root = engine::Resources::Root();
    // The error_code forms of construction and increment report through error instead of throwing;
    // the loop then stops and the failure is logged after it.
    for (auto it = std::filesystem::recursive_directory_iterator(root / Folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        auto relative = it->path().lexically_relative(root);
        // Gives the form Load expects: "Camera Presets/Entry.json" under the root becomes "Camera
        // Presets/Entry".
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    if (error) engine::LogError(std::string(Folder) + ": cannot read the folder of camera presets");
    // Directory iteration has no specified order; sorting keeps the problem lines in the same
    // order from run to run.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) Load(path);
    Clear();
    return sink.Lines();
}

void Clear() {
    // The keys name what to unload, so the map is emptied only afterwards. Presets held elsewhere
    // live on through their shared pointers.
    for (const auto& entry : Cache()) engine::Resources::Unload(entry.first);
    Cache().clear();
}

}  // namespace bindery::CameraPresets
