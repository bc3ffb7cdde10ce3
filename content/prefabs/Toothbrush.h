#pragma once
// The toothbrush prefab, built hidden and parked off to the right (level play starts it):
//   Toothbrush          Toothbrush, at the height it flicks from
//     Brush Pivot       rot: the part that tilts for a flick
//       Handle, Head, Bristles   pastel MeshKit shapes, bristles pointing down
//     Splatter          the shape shown before it prints: a quad facing up
//     Splatter Stamp    TestPaint looking down onto the "Paint" layer
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/tools/painting/Toothbrush.h"

namespace bindery::content {

Toothbrush& BuildToothbrush(engine::Scene& scene, engine::Ref<engine::Transform> parent = {});

}  // namespace bindery::content
