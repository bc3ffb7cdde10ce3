/*
 * Offers tweens on a Transform's position, rotation and scale. Each call picks a property as a
 * pair of member-function pointers, wraps them in closures that hold a Ref, and passes these to a
 * factory in Tweens. Bind then labels the new tween with the transform's instance key, the same
 * key DOKill uses to find it again.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Ref.h"

namespace engine {
namespace {

// Getters and setters reach the transform through its handle, so a destroyed
// transform is never touched (the tween dies first; these guard the gap anyway).
TweenHandle Bind(const TweenHandle& handle, Transform& t) {
    // One key covers every property, so a move and a scale on the same transform share it. The
    // callback reports whether the transform still exists.
    return handle.SetTarget(t.InstanceId().Key(), [ref = Ref<Transform>(&t)] { return static_cast<bool>(ref); });
}

using Vector3Getter = Vector3 (Transform::*)() const;
using Vector3Setter = void (Transform::*)(const Vector3&);
using QuaternionGetter = Quaternion (Transform::*)() const;
using QuaternionSetter = void (Transform::*)(const Quaternion&);

// Taking the member pointer as a parameter lets one helper serve position, local position and
// scale. With the transform gone it returns zero, a placeholder that Setter will not write
// anywhere.
std::function<Vector3()> Getter(Transform& t, Vector3Getter get) {
    return [ref = Ref<Transform>(&t), get] {
        const Transform* p = ref.Get();
        return p ? (p->*get)() : Vector3::zero;
    };
}

std::function<void(Vector3)> Setter(Transform& t, Vector3Setter set) {
    return [ref = Ref<Transform>(&t), set](Vector3 v) {
        if (Transform* p = ref.Get()) (p->*set)(v);
    };
}

TweenHandle Vector3Tween(Transform& t, Vector3Getter get, Vector3Setter set, const Vector3& end, float duration) {
    return Bind(Tweens::To(Getter(t, get), Setter(t, set), end, duration), t);
}

// Animates one component as a float and leaves the other two to whoever else changes them, so an X
// and a Y tween can run side by side on one transform.
TweenHandle AxisTween(Transform& t, Vector3Getter get, Vector3Setter set, int axis, float end, float duration) {
    const auto read = Getter(t, get);
    const auto write = Setter(t, set);
    // The closures capture read and write by value, because the tween outlives this call and its
    // locals.
    return Bind(Tweens::To([read, axis] { return read()[axis]; },
                           [read, write, axis](float value) {
                               // The vector is read afresh at each write, not remembered from the
                               // start. With axis 1 and value 5, a current (1, 2, 3) is written
                               // back as (1, 5, 3).
                               Vector3 v = read();
                               v[axis] = value;
                               write(v);
                           },
                           end, duration),
                t);
}

// Getter and Setter deal in Vector3, so rotations need their own closures. The fallback for a
// destroyed transform is identity, which is a valid rotation where an all-zero quaternion would
// not be.
TweenHandle RotationTween(Transform& t, QuaternionGetter get, QuaternionSetter set, const Vector3& endEuler,
                          float duration, RotateMode mode) {
    const Ref<Transform> ref(&t);
    return Bind(Tweens::ToEuler(
                    [ref, get] {
                        const Transform* p = ref.Get();
                        return p ? (p->*get)() : Quaternion::identity;
                    },
                    [ref, set](Quaternion q) {
                        if (Transform* p = ref.Get()) (p->*set)(q);
                    },
                    endEuler, duration, mode),
                t);
}

}  // namespace

TweenHandle DOMove(Transform& t, const Vector3& end, float duration) {
    return Vector3Tween(t, &Transform::Position, &Transform::SetPosition, end, duration);
}

TweenHandle DOLocalMove(Transform& t, const Vector3& end, float duration) {
    return Vector3Tween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

TweenHandle DOMoveX(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, 0, end, duration);
}
TweenHandle DOMoveY(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, 1, end, duration);
}
TweenHandle DOMoveZ(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, 2, end, duration);
}
TweenHandle DOLocalMoveX(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, end, duration);
}
TweenHandle DOLocalMoveY(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, end, duration);
}
TweenHandle DOLocalMoveZ(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, end, duration);
}

// The jump writes all three components at every step, so an axis tween on the same position would
// compete with it. A numJumps below 1 counts as 1. With power 2, two jumps and level ground, y
// peaks 2 above the start at eased fractions 0.25 and 0.75.
TweenHandle DOJump(Transform& t, const Vector3& end, float power, int numJumps, float duration) {
    return Bind(Tweens::Jump(Getter(t, &Transform::Position), Setter(t, &Transform::SetPosition), end, power,
                             numJumps, duration),
                t);
}

TweenHandle DOLocalJump(Transform& t, const Vector3& end, float power, int numJumps, float duration) {
    return Bind(Tweens::Jump(Getter(t, &Transform::LocalPosition), Setter(t, &Transform::SetLocalPosition), end,
                             power, numJumps, duration),
                t);
}

// The mode matters only when the change per axis is worked out: it decides between the short way
// round and the angles exactly as given.
TweenHandle DORotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    return RotationTween(t, &Transform::Rotation, &Transform::SetRotation, endEuler, duration, mode);
}

TweenHandle DOLocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    return RotationTween(t, &Transform::LocalRotation, &Transform::SetLocalRotation, endEuler, duration, mode);
}

// Takes no RotateMode, since the tween slerps between orientations and never goes through Euler
// angles.
TweenHandle DORotateQuaternion(Transform& t, const Quaternion& end, float duration) {
    const Ref<Transform> ref(&t);
    return Bind(Tweens::ToQuaternion(
                    [ref] {
                        const Transform* p = ref.Get();
                        return p ? p->Rotation() : Quaternion::identity;
                    },
                    [ref](Quaternion q) {
                        if (Transform* p = ref.Get()) p->SetRotation(q);
                    },
                    end, duration),
                t);
}

TweenHandle DOScale(Transform& t, const Vector3& end, float duration) {
    return Vector3Tween(t, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

// Sets all three axes to the same value and does not keep proportions: with end 2, a scale of (1,
// 3, 1) finishes at (2, 2, 2).
TweenHandle DOScale(Transform& t, float end, float duration) { return DOScale(t, Vector3::one * end, duration); }

// The punch is an offset added to the scale read when the tween begins, and the tween ends on that
// scale again. Vibrato counts segments per unit of duration, rounded down and at least 2: vibrato
// 10 over 0.5 gives 5.
TweenHandle DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Bind(Tweens::Punch(Getter(t, &Transform::LocalScale), Setter(t, &Transform::SetLocalScale), punch,
                              duration, vibrato, elasticity),
                t);
}

// Works on the local position, so the punch is an offset in that space. Elasticity is clamped to
// [0, 1]; at 0 the odd swings stop at the start instead of passing it.
TweenHandle DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Bind(Tweens::Punch(Getter(t, &Transform::LocalPosition), Setter(t, &Transform::SetLocalPosition), punch,
                              duration, vibrato, elasticity),
                t);
}

// Matches by the key that Bind set, so it reaches tweens of any property started here on this
// transform, not just one kind.
int DOKill(Transform& t, bool complete) { return Tweens::Kill(t.InstanceId().Key(), complete); }

}  // namespace engine
