#pragma once
// Tweens of a Transform. Each is matched to the transform (DOKill, Tweens::Kill with
// its instance key) and dies silently when the transform is destroyed.
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"

namespace engine {

TweenHandle DOMove(Transform& t, const Vector3& end, float duration);
TweenHandle DOLocalMove(Transform& t, const Vector3& end, float duration);
// One axis only: each step reads the current position and writes just that axis, so
// other tweens or code may move the other two meanwhile.
TweenHandle DOMoveX(Transform& t, float end, float duration);
TweenHandle DOMoveY(Transform& t, float end, float duration);
TweenHandle DOMoveZ(Transform& t, float end, float duration);
TweenHandle DOLocalMoveX(Transform& t, float end, float duration);
TweenHandle DOLocalMoveY(Transform& t, float end, float duration);
TweenHandle DOLocalMoveZ(Transform& t, float end, float duration);
TweenHandle DOJump(Transform& t, const Vector3& end, float power, int numJumps, float duration);
TweenHandle DOLocalJump(Transform& t, const Vector3& end, float power, int numJumps, float duration);

TweenHandle DORotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DORotateQuaternion(Transform& t, const Quaternion& end, float duration);

TweenHandle DOScale(Transform& t, const Vector3& end, float duration);
TweenHandle DOScale(Transform& t, float end, float duration);
// Local scale and local position shaken around their start; both end exactly there.
TweenHandle DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenHandle DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

// Kills the transform's tweens; returns how many.
int DOKill(Transform& t, bool complete = false);

}  // namespace engine
