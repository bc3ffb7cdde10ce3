#pragma once
// The tutorial hand prefabs: a drawn cartoon hand (a resting and a pressing pose) that
// follows the pointer for tutorial captures (FakeHand), or shows a gesture by itself
// (GestureHand). Each is made as the last child of `canvasParent` so it draws over that
// canvas; neither catches the pointer. Both start clear.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/ui/FakeHand.h"
#include "game/core/ui/GestureHand.h"

namespace bindery::content {

FakeHand& BuildFakeHand(engine::Scene& scene, engine::Ref<engine::Transform> canvasParent);
GestureHand& BuildGestureHand(engine::Scene& scene, engine::Ref<engine::Transform> canvasParent);

}  // namespace bindery::content
