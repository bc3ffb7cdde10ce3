#include "game/play/LoadSprite.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"

namespace bindery {
namespace {

// The sprites of one content folder, by path; nullptr for a picture that did not load.
struct Loaded {
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
};

std::shared_ptr<engine::Sprite> Decode(std::string_view path) {
    auto picture = engine::Resources::LoadImage(path);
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
    static Loaded loaded;
    if (loaded.root != engine::Resources::Root()) {
        loaded.sprites.clear();
        loaded.root = engine::Resources::Root();
    }
    auto it = loaded.sprites.find(path);
    if (it == loaded.sprites.end()) it = loaded.sprites.emplace(std::string(path), Decode(path)).first;
    return it->second;
}

}  // namespace bindery
