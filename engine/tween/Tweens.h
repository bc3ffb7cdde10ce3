#pragma once
// The tween manager and the generic ways to start a tween. Tweens advance once per
// frame, after the components' Update, in the order they were made; a tween made
// during that pass (in a callback) first advances on the next frame.
//
// Value tweens animate anything through a getter and a setter:
//   Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f)
//       .SetTarget(image.InstanceId().Key(), [ref] { return bool(ref); })
//       .OnComplete(done);
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

enum class RotateMode {
    Fast,           // each Euler angle turns the short way round (change within ±180)
    FastBeyond360,  // change = end - start as given, so whole turns are played
};

namespace Tweens {

// --- the manager -----------------------------------------------------------
void Update(float deltaTime);
// Kills the tweens of a target; without complete their values stay where they are
// and no completion callback runs. Returns how many were killed.
int Kill(std::uint64_t targetKey, bool complete = false);
int KillById(std::string_view id, bool complete = false);
void KillAll(bool complete = false);
int ActiveCount();
// Takes a custom tween (a subclass of Tween) into the manager.
TweenHandle Add(std::unique_ptr<Tween> tween);
// The running tween with this handle id, or nullptr.
Tween* Find(std::uint64_t handleId);

// --- value tweens ------------------------------------------------------------
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
TweenHandle To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end, float duration);
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

// A rotation tweened through its Euler angles (degrees).
TweenHandle ToEuler(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                    Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// A rotation tweened along the shorter arc; relative ends are applied after the start.
TweenHandle ToQuaternion(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                         Quaternion end, float duration);

// Shakes around the start value S and always ends exactly on S. vibrato: segments
// per second; elasticity in [0, 1]: how far each swing overshoots back past S.
TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                  float duration, int vibrato = 10, float elasticity = 1.0f);
// numJumps hops of height power on the way to end (y measured up); lands exactly on end.
TweenHandle Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float power, int numJumps, float duration);

// Calls callback once, seconds from now (as an OnComplete; kill it to cancel).
TweenHandle DelayedCall(float seconds, std::function<void()> callback);

}  // namespace Tweens
}  // namespace engine
