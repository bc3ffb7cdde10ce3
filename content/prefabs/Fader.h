#pragma once
// The scene fader prefab: a full-screen, soft pastel cover with its FadeImage, made as
// the last child of `canvasParent` so that it draws over the rest of that canvas
// (build it after the canvas's other children, on the canvas with the highest sort
// order). With autoFadeIn the scene opens covered and clears over half a second;
// without it the cover starts clear and lets taps through until FadeOut.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/ui/FadeImage.h"

namespace bindery::content {

FadeImage& BuildFader(engine::Scene& scene, engine::Ref<engine::Transform> canvasParent, bool autoFadeIn = true);

}  // namespace bindery::content
