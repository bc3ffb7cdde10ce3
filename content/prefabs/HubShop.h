#pragma once
// The hub's decoration shop: a "Shop" button at the bottom opens a card of three
// slots, each showing a decoration's picture, its name and its coin price or an ad
// badge; the third slot always asks for a rewarded ad. Choosing one closes the card
// so the player sees the decoration grow into the room.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/hub/ListItemUpgrade.h"
#include "game/hub/MenuController.h"

namespace bindery::content {

inline constexpr const char* kShopButton = "Shop Button";
inline constexpr const char* kCloseShopButton = "Close Shop";
inline constexpr int kShopSlots = 3;

struct ShopPanel {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Button> open, close;
    engine::Ref<ListItemUpgrade> list;
};

// Offers every decoration of the scene (build them first), in their creation order.
ShopPanel BuildShop(engine::Scene& scene, engine::Ref<engine::Transform> canvas);

}  // namespace bindery::content
