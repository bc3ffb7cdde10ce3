#pragma once
// Assets by resource path ("Levels/Level 1", "Stencil/Star") under the content folder
// set at start-up. Loads are cached until unloaded. A path that names nothing gives
// an empty result and one log line; so does a file that does not parse.
// Main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Bitmap.h"

namespace engine {

class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);  // also drops the cache
    static const std::filesystem::path& Root();

    // "<root>/<path>.json".
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // "<root>/<path>.png", as DecodePng gives it (RGBA8).
    static std::optional<Bitmap> LoadImage(std::string_view path);
    // As LoadImage, but neither cached nor read from the cache: for pictures that are
    // kept elsewhere once decoded (a sprite's texture), so that no second copy stays
    // here. It may run on a worker while the root stays as it is.
    static std::optional<Bitmap> ReadImage(std::string_view path);
    // "<root>/<path>" exactly: raw files keep their own extension.
    static std::optional<std::string> LoadBytes(std::string_view path);

    // Drops what is cached for `path`; the next load reads the file again.
    static void Unload(std::string_view path);
    static void UnloadAll();

    // The file that `path` + `extension` names under the root. Nothing (logged) for a
    // path that could leave the content folder: absolute, or with "..", "." or empty parts.
    static std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view extension);
};

}  // namespace engine
