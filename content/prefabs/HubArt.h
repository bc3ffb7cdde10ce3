#pragma once
// The hub's UI pictures: the coin of every price and wallet label (sprite 0 of the
// labels' sprite set), the ad badge, the shop bag and the books of the level list
// button, the done tick and a legend level's question card.
#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSet.h"

namespace bindery::content::HubArt {

std::shared_ptr<engine::Sprite> Picture(std::string_view name);  // "coin", "ad", "bag", "books", "tick", "question"
// The set whose sprite 0 is the coin, for "<sprite=0>" in labels.
std::shared_ptr<engine::SpriteSet> CoinSprites();

}  // namespace bindery::content::HubArt
