#pragma once
// Textures shown in the UI: a level's photograph in the level list, a clip picture on
// its chooser button.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace bindery::SpriteExtenstion {

// A new sprite over the whole texture (0, 0, width, height), pivot at the centre, one
// texel per canvas unit; nullptr without a texture.
std::shared_ptr<engine::Sprite> ConvertToSprite(std::shared_ptr<engine::Texture> texture);

}  // namespace bindery::SpriteExtenstion
