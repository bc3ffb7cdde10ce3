#include "game/play/LoadSprite.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Background.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"

namespace bindery {
namespace {

using Pending = std::shared_future<std::shared_ptr<engine::Sprite>>;

// A sprite ready or still being decoded; nullptr for a picture that did not load.
struct Entry {
    Pending sprite;
    bool drawnOnly = false;  // its pixels leave the CPU when it is first handed out
};

// The sprites of one content folder, by path.
struct Loaded {
    std::filesystem::path root;
    std::map<std::string, Entry, std::less<>> sprites;
    std::vector<std::future<void>> workers;  // joined as they go out of scope
};

Loaded& State() {
    // The resource store is made first, so that it goes last: a worker still decoding
    // at exit is joined while the store it reads from is there.
    static Loaded loaded = [] {
        engine::Resources::Root();
        return Loaded{};
    }();
    if (loaded.root != engine::Resources::Root()) {
        // A worker still decoding for the old folder finishes first: it reads the root.
        loaded.workers.clear();
        loaded.sprites.clear();
        loaded.root = engine::Resources::Root();
    }
    return loaded;
}

// The picture shrunk to fit maxSide x maxSide, each texel the mean of the block it
// stands for; as it is when it fits already (or maxSide is 0).
engine::Bitmap Shrunk(engine::Bitmap picture, int maxSide) {
    const int factor = maxSide > 0 ? (std::max(picture.width, picture.height) + maxSide - 1) / maxSide : 1;
    if (factor <= 1) return picture;
    engine::Bitmap small(std::max(1, picture.width / factor), std::max(1, picture.height / factor), 4);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            int sum[4] = {0, 0, 0, 0}, count = 0;
            for (int dy = 0; dy < factor && y * factor + dy < picture.height; ++dy)
                for (int dx = 0; dx < factor && x * factor + dx < picture.width; ++dx, ++count) {
                    const engine::Color32 c = picture.At(x * factor + dx, y * factor + dy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                    sum[3] += c.a;
                }
            std::uint8_t* out = &small.pixels[(static_cast<size_t>(y) * static_cast<size_t>(small.width) + static_cast<size_t>(x)) * 4];
            for (int k = 0; k < 4; ++k) out[k] = static_cast<std::uint8_t>((sum[k] + count / 2) / count);
        }
    return small;
}

// Decoded without the resource store's cache: the texture is the one copy kept.
std::shared_ptr<engine::Sprite> Decode(std::string_view path, int maxSide) {
    auto picture = engine::Resources::ReadImage(path);
    if (!picture) return nullptr;
    std::string name(path.substr(path.rfind('/') + 1));
    auto texture = std::make_shared<engine::Texture>(Shrunk(std::move(*picture), maxSide));
    texture->name = name;
    auto sprite = engine::Sprite::Create(std::move(texture));
    sprite->name = std::move(name);
    return sprite;
}

// Where the cache keeps the picture at that size: the path itself for the whole one.
std::string Key(std::string_view path, int maxSide) {
    return maxSide > 0 ? std::string(path) + "@" + std::to_string(maxSide) : std::string(path);
}

std::shared_ptr<engine::Sprite> Load(std::string_view path, int maxSide) {
    if (path.empty()) return nullptr;
    Loaded& loaded = State();
    const std::string key = Key(path, maxSide);
    auto it = loaded.sprites.find(key);
    if (it == loaded.sprites.end()) {
        std::promise<std::shared_ptr<engine::Sprite>> decoded;
        decoded.set_value(Decode(path, maxSide));
        it = loaded.sprites.emplace(key, Entry{decoded.get_future().share()}).first;
    }
    Entry& entry = it->second;
    const std::shared_ptr<engine::Sprite>& sprite = entry.sprite.get();
    if (entry.drawnOnly && sprite && sprite->texture) sprite->texture->Apply(true);  // once: then unreadable
    entry.drawnOnly = false;
    return sprite;
}

void Preload(const std::vector<std::string>& paths, int maxSide, bool drawnOnly) {
    Loaded& loaded = State();
    // One promise per picture, all kept by one worker that fulfils them in order.
    struct Promised {
        std::string path;
        std::promise<std::shared_ptr<engine::Sprite>> sprite;
    };
    auto promises = std::make_shared<std::vector<Promised>>();
    std::map<std::string, Entry, std::less<>> pending;
    for (const std::string& path : paths) {
        const std::string key = Key(path, maxSide);
        if (path.empty() || loaded.sprites.contains(key) || pending.contains(key)) continue;
        promises->push_back({path, {}});
        pending.emplace(key, Entry{promises->back().sprite.get_future().share(), drawnOnly});
    }
    if (promises->empty()) return;
    std::erase_if(loaded.workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::future<void> worker = engine::RunAheadOfNeed([promises, maxSide] {
        for (Promised& promised : *promises) {
            // Let go of each picture once handed over: the cache alone keeps it then.
            std::promise<std::shared_ptr<engine::Sprite>> fulfilled = std::move(promised.sprite);
            fulfilled.set_value(Decode(promised.path, maxSide));
        }
    });
    // No thread to be had (the web build): each picture is decoded when it is asked for.
    if (!worker.valid()) return;
    loaded.sprites.merge(pending);
    loaded.workers.push_back(std::move(worker));
}

}  // namespace

std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path) { return Load(path, 0); }

void PreloadSprites(const std::vector<std::string>& paths, bool drawnOnly) { Preload(paths, 0, drawnOnly); }

std::shared_ptr<engine::Sprite> LoadThumbnail(std::string_view path, int maxSide) {
    return Load(path, std::max(maxSide, 1));
}

void PreloadThumbnails(const std::vector<std::string>& paths, int maxSide) { Preload(paths, std::max(maxSide, 1), true); }

void ReleaseUnusedSprites() {
    std::erase_if(State().sprites, [](const auto& entry) {
        const Pending& sprite = entry.second.sprite;
        // Still being decoded: asked for by a scene that has gone (the worker's result
        // is dropped when it arrives).
        if (sprite.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
        // The shared state's copy is the cache's own; a sprite without other holders,
        // and whose texture no one took from it either, is unused.
        const std::shared_ptr<engine::Sprite>& shown = sprite.get();
        return shown && shown.use_count() == 1 && (!shown->texture || shown->texture.use_count() == 1);
    });
}

}  // namespace bindery
