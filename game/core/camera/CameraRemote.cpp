/*
 * Moves the camera along x by swipe or by timed flight, both within the same bounds. The isFocus
 * flag lets a flight suspend the swipe; since the velocity is left alone meanwhile, an interrupted
 * glide resumes after landing.
 */
#include "game/core/camera/CameraRemote.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"

namespace bindery {
namespace {

constexpr float kPixelsPerUnit = 500.0f;  // finger pixels per unit of velocity
constexpr float kGlide = 0.1f;            // share of the velocity lost every frame
constexpr float kFocusSeconds = 1.0f;

}  // namespace

void CameraRemote::Focus(float posX, std::function<void()> complete) {
    isFocus = true;
    ++flights;
    const float end = engine::Mathf::Clamp(posX, static_cast<float>(min), static_cast<float>(max));
    auto land = [self = engine::Ref<CameraRemote>(this), complete = std::move(complete)] {
        // With two flights under way the first landing takes the count from 2 to 1 and isFocus
        // stays true; the second reaches 0 and frees the swipe.
        if (CameraRemote* remote = self.Get()) remote->isFocus = --remote->flights > 0;
        if (complete) complete();
    };
    engine::DOMoveX(transform(), end, kFocusSeconds).OnComplete(std::move(land));
}

void CameraRemote::Update() {
    if (engine::UI::IsUsedByTouch() || isFocus) return;
    const auto& fingers = engine::Input::Fingers();
    // From rest, a 50 pixel drag makes x 0.1; the camera moves by -0.1 and x decays to 0.09 for
    // the next frame.
    if (!fingers.empty()) x += fingers.front().screenDelta.x / kPixelsPerUnit;
    engine::Vector3 position = transform().Position();
    position.x = engine::Mathf::Clamp(position.x - x, static_cast<float>(min), static_cast<float>(max));
    transform().SetPosition(position);
    x = engine::Mathf::Lerp(x, 0.0f, kGlide);
}

}  // namespace bindery
