#pragma once
// Drawing the world through cameras, on the current device.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Device.h"

namespace engine {

class Camera;
class RenderTexture;
class World;

// What camera sees of world, into target (nullptr: the screen): the camera's clear,
// then every enabled renderer on an active object whose layer the camera's culling
// mask lets through. Render queues draw in order; opaque ones front to back, queues
// from Transparent on back to front (by distance along the camera's view). Lit by the
// first enabled Light and RenderSettings::ambientLight.
void RenderScene(const World& world, const Camera& camera, const RenderTexture* target);

// The frame's render step: draws pending warm-up kinds (Warmup.h), clears the screen (left to the first camera drawing on it
// when that one clears to a colour), then every enabled camera by depth into its own
// target. covered: screen pixels that will be drawn over with opaque pixels after the
// cameras (the UI's panels); cameras drawing on the screen shade nothing there.
void RenderCameras(const World& world, const std::vector<Rect>& covered = {});

// The view, projection and lighting for drawing through camera into a target of the
// given aspect (width / height).
ViewState ViewFor(const World& world, const Camera& camera, float aspect);

}  // namespace engine
