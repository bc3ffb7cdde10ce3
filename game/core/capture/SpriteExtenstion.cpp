/*
 * Makes a sprite by passing its share of the texture to Sprite::Create.
 */
#include "game/core/capture/SpriteExtenstion.h"

namespace bindery::SpriteExtenstion {

std::shared_ptr<engine::Sprite> ConvertToSprite(std::shared_ptr<engine::Texture> texture) {
    return engine::Sprite::Create(std::move(texture));
}

}  // namespace bindery::SpriteExtenstion
