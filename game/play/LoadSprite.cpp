#include "game/play/LoadSprite.h"

#include <chrono>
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

// The sprites of one content folder, by path, ready or still being decoded; nullptr
// for a picture that did not load.
struct Loaded {
    std::filesystem::path root;
    std::map<std::string, Pending, std::less<>> sprites;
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
        it = loaded.sprites.emplace(std::string(path), decoded.get_future().share()).first;
    }
    return it->second.get();
}

void PreloadSprites(const std::vector<std::string>& paths) {
    Loaded& loaded = State();
    // One promise per picture, all kept by one worker that fulfils them in order.
    auto promises = std::make_shared<std::vector<std::pair<std::string, std::promise<std::shared_ptr<engine::Sprite>>>>>();
    std::map<std::string, Pending, std::less<>> pending;
    for (const std::string& path : paths) {
        if (path.empty() || loaded.sprites.contains(path) || pending.contains(path)) continue;
        promises->emplace_back(path, std::promise<std::shared_ptr<engine::Sprite>>());
        pending.emplace(path, promises->back().second.get_future().share());
    }
    if (promises->empty()) return;
    std::erase_if(loaded.workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::future<void> worker = engine::RunAheadOfNeed([promises] {
        for (auto& [path, promise] : *promises) promise.set_value(Decode(path));
    });
    // No thread to be had (the web build): LoadSprite decodes each picture when it is wanted.
    if (!worker.valid()) return;
    loaded.sprites.merge(pending);
    loaded.workers.push_back(std::move(worker));
}

}  // namespace bindery
