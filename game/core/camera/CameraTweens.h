#pragma once
// Tweens of a Camera, on top of the generic value tweens. Each is matched to the camera
// (Tweens::Kill with its instance key) and dies silently when the camera is destroyed.
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"

namespace bindery {

// The vertical field of view, in degrees.
engine::TweenHandle DOFieldOfView(engine::Camera& camera, float end, float duration);

}  // namespace bindery
