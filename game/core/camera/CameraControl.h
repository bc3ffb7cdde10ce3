#pragma once
// The gameplay camera rig: moves and zooms `cam` to named poses with eased tweens,
// aims it at `target` late in every frame, and, while a level is being authored,
// records the camera's pose back into `configPreset`.
//
// Completion callbacks are optional and run once, from the tween update, when the
// move (or zoom) ends. Without a camera or a preset there is nothing to tween: the
// callback then runs on the next tween update, so a sequence chained on it goes on.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/core/camera/CameraPreset.h"

namespace bindery {

class CameraControl : public engine::Behaviour<CameraControl> {
public:
    using Callback = std::function<void()>;

    bool isFollow = false;                   // aim the camera at target every frame
    engine::Ref<engine::Transform> target;   // may be absent
    engine::Ref<engine::Camera> cam;
    std::shared_ptr<CameraPreset> configPreset;  // the preset being authored; may be absent
    bool isConfig = false;                   // write the camera pose into configPreset every frame

    // The rig created last; nullptr once it is gone.
    static CameraControl* Instance() { return instance.Get(); }

    // Seconds for RotateTo; 0 until set.
    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }

    // Moves (local or world position, by preset.isLocal) and zooms side by side over
    // preset.duration; the callback belongs to the move, never to the zoom.
    void SetPreset(const std::shared_ptr<const CameraPreset>& preset, Callback oncomplete = {});
    // The camera's world position to pos, ease in-out quadratic.
    void Move(const engine::Vector3& pos, float duration, Callback complete = {});
    // The camera's local position to pos, ease in-out quadratic.
    void LocalMove(const engine::Vector3& pos, float duration, Callback complete = {});
    // The camera's field of view to fov degrees, ease in-out quadratic.
    void Zoom(float fov, float duration, Callback complete = {});
    // The camera's local position, at once.
    void ForceLocalMove(const engine::Vector3& pos);
    // The rig itself (not the camera) turns to Euler (0, v, 0) over Duration(), the
    // short way, with the default ease.
    void RotateTo(float v);
    // Authoring: stops recording and shows configPreset's pose on the camera at once.
    void OnChangeValue();

    void Refs(engine::RefVisitor& visit) override { visit(target, cam); }

protected:
    void Awake() override { instance = this; }
    // After every Update and tween of the frame, so the aim uses the final positions.
    void LateUpdate() override;

private:
    static inline engine::Ref<CameraControl> instance;
    float duration = 0.0f;
};

}  // namespace bindery
