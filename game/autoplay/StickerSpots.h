#pragma once
// Where the bot puts the stickers a level asks for: each a spot of its own on the
// cover, down its length and left and right in turn, so no sticker hides another.
#include <vector>

#include "engine/math/Vector3.h"
#include "game/autoplay/BotSight.h"

namespace bindery::autoplay {

// count spots on the cover's top, in the order the stickers are asked for.
std::vector<engine::Vector3> StickerSpots(const Sight::Cover& cover, int count);

}  // namespace bindery::autoplay
