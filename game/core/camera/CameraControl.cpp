/*
 * Drives the camera in two ways: timed tweens for presets, moves and zooms, and direct writes for
 * authoring and forced positions. The tweened moves and zooms share one ease and one way of
 * attaching a callback, and each falls back to a delayed callback when there is no camera.
 * LateUpdate then aims the camera and, while recording, copies its pose into the preset.
 */
#include "game/core/camera/CameraControl.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/camera/CameraTweens.h"

namespace bindery {
namespace {

using engine::Ease;
using engine::TweenHandle;

// Nothing to tween: a sequence chained on the callback still goes on, one update later.
void CompleteLater(CameraControl::Callback complete) {
    if (complete) engine::Tweens::DelayedCall(0.0f, std::move(complete));
}

void Finish(const TweenHandle& tween, CameraControl::Callback complete) {
    tween.SetEase(Ease::InOutQuad);
    if (complete) tween.OnComplete(std::move(complete));
}

}  // namespace

void CameraControl::SetPreset(const std::shared_ptr<const CameraPreset>& preset, Callback oncomplete) {
    if (!preset) {
        CompleteLater(std::move(oncomplete));
        return;
    }
    if (preset->isLocal)
        LocalMove(preset->pos, preset->duration, std::move(oncomplete));
    else
        Move(preset->pos, preset->duration, std::move(oncomplete));
    // The same duration and ease as the move, so both arrive together.
    Zoom(preset->fov, preset->duration);
}

void CameraControl::Move(const engine::Vector3& pos, float seconds, Callback complete) {
    if (!cam) return CompleteLater(std::move(complete));
    Finish(engine::DOMove(cam->transform(), pos, seconds), std::move(complete));
}

void CameraControl::LocalMove(const engine::Vector3& pos, float seconds, Callback complete) {
    if (!cam) return CompleteLater(std::move(complete));
    Finish(engine::DOLocalMove(cam->transform(), pos, seconds), std::move(complete));
}

void CameraControl::Zoom(float fov, float seconds, Callback complete) {
    if (!cam) return CompleteLater(std::move(complete));
    Finish(DOFieldOfView(*cam, fov, seconds), std::move(complete));
}

void CameraControl::ForceLocalMove(const engine::Vector3& pos) {
    if (cam) cam->transform().SetLocalPosition(pos);
}

void CameraControl::RotateTo(float v) {
    engine::DORotate(transform(), {0.0f, v, 0.0f}, duration, engine::RotateMode::Fast);
}

void CameraControl::OnChangeValue() {
    // Cleared before the early return, so recording stops even when there is no pose to show.
    isConfig = false;
    if (!cam || !configPreset) return;
    if (configPreset->isLocal)
        cam->transform().SetLocalPosition(configPreset->pos);
    else
        cam->transform().SetPosition(configPreset->pos);
    cam->fieldOfView = configPreset->fov;
}

void CameraControl::LateUpdate() {
    if (!cam) return;
    // Aiming turns the camera without moving it, so it does not disturb the position recorded
    // below.
    if (target && isFollow) cam->transform().LookAt(target->Position());
    if (configPreset && isConfig) {
        configPreset->fov = cam->fieldOfView;
        // Read in the same space in which SetPreset and OnChangeValue apply it; mixing the two
        // would shift the pose under a parent that is moved, turned or scaled.
        configPreset->pos = configPreset->isLocal ? cam->transform().LocalPosition() : cam->transform().Position();
    }
}

}  // namespace bindery
