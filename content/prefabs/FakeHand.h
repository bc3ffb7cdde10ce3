#pragma once
// The tutorial hand prefab: a drawn cartoon hand (a resting and a pressing pose) that
// follows the pointer for tutorial captures. Made as the last child of `canvasParent`
// so it draws over that canvas; it never catches the pointer itself. It starts clear
// and only shows while the pointer is down.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/ui/FakeHand.h"

namespace bindery::content {

FakeHand& BuildFakeHand(engine::Scene& scene, engine::Ref<engine::Transform> canvasParent);

}  // namespace bindery::content
