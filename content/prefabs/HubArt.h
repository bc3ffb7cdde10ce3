#pragma once
// The hub's UI pictures: the ad badge, the shop bag and the books of the level list
// button, the done tick and a legend level's question card.
#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace bindery::content::HubArt {

std::shared_ptr<engine::Sprite> Picture(std::string_view name);  // "ad", "bag", "books", "tick", "Cards/question"

}  // namespace bindery::content::HubArt
