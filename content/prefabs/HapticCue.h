#pragma once
// The desktop's stand-in for feeling a haptic pulse: a soft glow flashes round the
// screen's edge, brighter for stronger pulses. Add one to every scene's canvas.
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace bindery::content {

// A full-screen glow under canvasParent that ignores the pointer.
engine::Image& BuildHapticCue(engine::Scene& scene, engine::Ref<engine::Transform> canvasParent);

}  // namespace bindery::content
