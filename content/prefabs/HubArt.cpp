#include "content/prefabs/HubArt.h"

#include <string>

#include "game/play/LoadSprite.h"

namespace bindery::content::HubArt {

std::shared_ptr<engine::Sprite> Picture(std::string_view name) { return LoadSprite("Hub/" + std::string(name)); }

std::shared_ptr<engine::SpriteSet> CoinSprites() {
    static const std::shared_ptr<engine::SpriteSet> set = [] {
        auto sprites = std::make_shared<engine::SpriteSet>();
        sprites->name = "Coins";
        sprites->sprites.push_back(Picture("coin"));
        return sprites;
    }();
    return set;
}

}  // namespace bindery::content::HubArt
