/*
 * Turns resource paths into text, JSON or bitmaps read from files under one root, and keeps the
 * successful results in memory. On a cache miss a load resolves the path, reads the file and
 * decodes it, and each stage hands back an empty optional when it fails. The root and the three
 * caches share one function-local static, used without a lock.
 */
#include "engine/storage/Resources.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Png.h"

namespace engine {
namespace {

// Each kind of result has its own map, so one path can be cached as JSON, image and raw bytes at
// once. The transparent std::less<> lets a string_view be looked up without building a string.
struct Cache {
    std::filesystem::path root;
    std::map<std::string, nlohmann::json, std::less<>> json;
    std::map<std::string, Bitmap, std::less<>> images;
    std::map<std::string, std::string, std::less<>> bytes;
};

Cache& State() {
    static Cache cache;
    return cache;
}

std::string Quoted(std::string_view path) {
    std::string quoted(1, '\'');  // appended: GCC 12 warns falsely (-Wrestrict) on "'" + std::string
    quoted.append(path);
    quoted += '\'';
    return quoted;
}

// The bytes of `path` + `extension`, with the one log line when there are none.
std::optional<std::string> ReadAsset(std::string_view path, std::string_view extension) {
    auto file = Resources::Resolve(path, extension);
    // Resolve has already logged its refusal, so returning silently here keeps it to one line per
    // failure.
    if (!file) return std::nullopt;
    auto bytes = ReadFile(*file);
    if (!bytes) LogWarning("Resources: no asset " + Quoted(path) + " (looked for " + file->string() + ")");
    return bytes;
}

// nlohmann's messages begin with "[json.exception.parse_error.101] "; the rest says
// where and what.
std::string ParseErrorText(const nlohmann::json::exception& error) {
    std::string_view text = error.what();
    if (auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
    return std::string(text);
}

// Hits and fresh loads both come back as copies, so a caller can change its result without
// touching the cache. Failures are not stored: a missing file is looked for, and logged, again on
// the next call.
template <class T, class Load>
std::optional<T> Cached(std::map<std::string, T, std::less<>>& cache, std::string_view path, Load load) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<T> loaded = load();
    if (loaded) cache.emplace(std::string(path), *loaded);
    return loaded;
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    // Keys hold the path without the root, so entries from the old root would otherwise answer for
    // files under the new one.
    UnloadAll();
    State().root = root;
}

const std::filesystem::path& Resources::Root() { return State().root; }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string_view extension) {
    auto refuse = [&](const char* why) {
        LogWarning("Resources: refused the path " + Quoted(path) + ": " + why);
        return std::nullopt;
    };
    if (path.empty()) return refuse("it is empty");
    if (path.front() == '/') return refuse("it is absolute");
    if (path.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    // The bound includes path.size() so that a trailing slash is caught: "a/" yields "a", then an
    // empty part at 2, and is refused. "a/b" ends the loop with start at 4.
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return refuse("it has an empty, '.' or '..' part");
        start = end + 1;
    }
    // The extension is appended as text, so a dot in the name survives: "v1.2" with ".json" gives
    // "v1.2.json".
    return State().root / (std::string(path) + std::string(extension));
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    return Cached(State().json, path, [&]() -> std::optional<nlohmann::json> {
        auto bytes = ReadAsset(path, ".json");
        if (!bytes) return std::nullopt;
        try {
            return nlohmann::json::parse(*bytes);
        } catch (const nlohmann::json::exception& error) {
            LogWarning("Resources: " + std::string(path) + ".json: " + ParseErrorText(error));
            return std::nullopt;
        }
    });
}

std::optional<Bitmap> Resources::LoadImage(std::string_view path) {
    return Cached(State().images, path, [&] { return ReadImage(path); });
}

std::optional<Bitmap> Resources::ReadImage(std::string_view path) {
    auto bytes = ReadAsset(path, ".png");
    if (!bytes) return std::nullopt;
    return DecodePng(*bytes, "Resources: " + std::string(path) + ".png");
}

std::optional<std::string> Resources::LoadBytes(std::string_view path) {
    return Cached(State().bytes, path, [&] { return ReadAsset(path, ""); });
}

void Resources::Unload(std::string_view path) {
    auto& s = State();
    // Generic because the three maps differ in value type. A path that is not cached is simply
    // skipped.
    auto drop = [path](auto& cache) {
        if (auto it = cache.find(path); it != cache.end()) cache.erase(it);
    };
    drop(s.json);
    drop(s.images);
    drop(s.bytes);
}

void Resources::UnloadAll() {
    auto& s = State();
    s.json.clear();
    s.images.clear();
    s.bytes.clear();
}

}  // namespace engine
