#include "game/play/LoadSprite.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// Decoded without the resource store's cache: the texture is the one copy kept.
std::shared_ptr<engine::Sprite> Decode(std::string_view path) {
    auto picture = engine::Resources::ReadImage(path);
    if (!picture) return nullptr;
    std::string name(path.substr(path.rfind('/') + 1));
    auto texture = std::make_shared<engine::Texture>(*picture);
    texture->name = name;
    auto sprite = engine::Sprite::Create(std::move(texture));
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path) {
    if (path.empty()) return nullptr;
    Loaded& loaded = State();
    auto it = loaded.sprites.find(path);
    if (it == loaded.sprites.end()) {
        std::promise<std::shared_ptr<engine::Sprite>> decoded;
        decoded.set_value(Decode(path));
        it = loaded.sprites.emplace(std::string(path), Entry{decoded.get_future().share()}).first;
    }
    Entry& entry = it->second;
    const std::shared_ptr<engine::Sprite>& sprite = entry.sprite.get();
    if (entry.drawnOnly && sprite && sprite->texture) sprite->texture->Apply(true);  // once: then unreadable
    entry.drawnOnly = false;
    return sprite;
}

void PreloadSprites(const std::vector<std::string>& paths, bool drawnOnly) {
    Loaded& loaded = State();
    // One promise per picture, all kept by one worker that fulfils them in order.
    auto promises = std::make_shared<std::vector<std::pair<std::string, std::promise<std::shared_ptr<engine::Sprite>>>>>();
    for (const std::string& path : paths) {
        if (path.empty() || loaded.sprites.contains(path)) continue;
        promises->emplace_back(path, std::promise<std::shared_ptr<engine::Sprite>>());
        loaded.sprites.emplace(path, Entry{promises->back().second.get_future().share(), drawnOnly});
    }
    if (promises->empty()) return;
    std::erase_if(loaded.workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    loaded.workers.push_back(std::async(std::launch::async, [promises] {
        for (auto& [path, promise] : *promises) {
            // Let go of each picture once handed over: the cache alone keeps it then.
            std::promise<std::shared_ptr<engine::Sprite>> fulfilled = std::move(promise);
            fulfilled.set_value(Decode(path));
        }
    }));
}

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
