#include "game/play/LoadSprite.h"

#include <string>

#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"

namespace bindery {

std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path) {
    if (path.empty()) return nullptr;
    auto picture = engine::Resources::LoadImage(path);
    if (!picture) return nullptr;
    std::string name(path.substr(path.rfind('/') + 1));
    auto texture = std::make_shared<engine::Texture>(*picture);
    texture->name = name;
    auto sprite = engine::Sprite::Create(std::move(texture));
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace bindery
