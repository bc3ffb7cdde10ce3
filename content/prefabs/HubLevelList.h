#pragma once
// The hub's level list: a "Levels" button at the bottom opens a card that grows from
// nothing, with every level two to a row on a recycling scroll list. Each half shows
// the finished snapshot with a tick, or the level's silhouette, with "Special" and
// "Legend" ribbons and an ad badge; the round button or the dimmed backdrop closes it.
#include <memory>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/MenuController.h"
#include "game/levels/LevelTable.h"

namespace bindery::content {

inline constexpr const char* kLevelsButton = "Levels Button";
inline constexpr const char* kCloseListButton = "Close List";

struct LevelListPanel {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Button> open, close;
    engine::Ref<MenuController> menu;
};

LevelListPanel BuildLevelList(engine::Scene& scene, engine::Ref<engine::Transform> canvas,
                              std::shared_ptr<const LevelTable> levels);

}  // namespace bindery::content
