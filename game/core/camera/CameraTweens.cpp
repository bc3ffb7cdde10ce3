/*
 * Builds a field-of-view tween whose getter and setter each check that the camera still exists.
 */
#include "game/core/camera/CameraTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace bindery {

engine::TweenHandle DOFieldOfView(engine::Camera& camera, float end, float duration) {
    // Captured by value because the lambdas outlive this call, and the camera may be destroyed
    // before the tween ends.
    const engine::Ref<engine::Camera> ref(&camera);
    return engine::Tweens::To([ref] { return ref ? ref->fieldOfView : 0.0f; },
                              [ref](float fov) {
                                  if (engine::Camera* c = ref.Get()) c->fieldOfView = fov;
                              },
                              end, duration)
        .SetTarget(camera.InstanceId().Key(), [ref] { return static_cast<bool>(ref); });
}

}  // namespace bindery
