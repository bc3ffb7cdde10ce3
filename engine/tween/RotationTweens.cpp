/*
 * Builds the two kinds of rotation tween and hands them to Add. One moves three Euler angles
 * through ValueTween's machinery, the other turns directly between two quaternions. Both reach the
 * rotation only through the getter and setter they were given.
 */
#include <memory>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace engine::Tweens {
namespace {

// A rotation played through its Euler angles, so that "shortest" and "whole turns"
// can be told apart per axis.
class EulerTween : public ValueTween<Vector3> {
public:
    // The base gets null callbacks because the rotation is read and written through ToValue and
    // FromValue, which use this class's own pair.
    EulerTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
               float duration, RotateMode mode)
        : ValueTween<Vector3>(nullptr, nullptr, endEuler, duration),
          getRotation(std::move(getter)),
          setRotation(std::move(setter)),
          mode(mode) {}

protected:
    Vector3 ToValue() const override { return getRotation().eulerAngles(); }
    void FromValue(const Vector3& euler) override { setRotation(Quaternion::Euler(euler)); }
    // Going from 350 to 10 degrees on an axis changes it by 20 the short way, but by -340 with
    // FastBeyond360. From 0 to 720 that mode makes two full turns, where the short way has nothing
    // to do.
    Vector3 Change(const Vector3& from, const Vector3& to) const override {
        if (mode == RotateMode::FastBeyond360) return to - from;
        return {Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y), Mathf::DeltaAngle(from.z, to.z)};
    }

private:
    std::function<Quaternion()> getRotation;
    std::function<void(Quaternion)> setRotation;
    RotateMode mode;
};

// Holds only orientations, so unlike the Euler tween it cannot express extra whole turns.
class QuaternionTween : public Tween {
public:
    QuaternionTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                    float duration)
        : Tween(duration), get(std::move(getter)), set(std::move(setter)), given(end) {}

    // Swaps the roles: the current rotation becomes the end and the given one the start. The start
    // is written at once, so the target does not show its old rotation until the first step.
    void MakeFrom(bool relativeFrom) override {
        if (!TargetAlive()) return;
        end = get();
        // Quaternion products depend on order; Begin uses the same one, offset on the right, for
        // relative ends.
        start = relativeFrom ? end * given : given;
        isFrom = true;
        set(start);
    }

protected:
    void Begin() override {
        // MakeFrom has already moved the target to the start, so reading it again here would lose
        // the real end.
        if (isFrom) return;
        start = get();
        end = relative ? start * given : given;
    }
    float Distance() const override { return Quaternion::Angle(start, end); }
    void Apply(int, float t) override {
        // Both ends are set as stored, free of interpolation rounding. In between, the eased
        // fraction may leave [0, 1] with the back eases, hence the unclamped slerp.
        if (t >= 1.0f) {
            set(end);
        } else if (t <= 0.0f) {
            set(start);
        } else {
            set(Quaternion::SlerpUnclamped(start, end, Eased(t)));
        }
    }

private:
    std::function<Quaternion()> get;
    std::function<void(Quaternion)> set;
    Quaternion given, start, end;
    bool isFrom = false;
};

}  // namespace

TweenHandle ToEuler(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                    float duration, RotateMode mode) {
    return Add(std::make_unique<EulerTween>(std::move(getter), std::move(setter), endEuler, duration, mode));
}

TweenHandle ToQuaternion(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                         float duration) {
    return Add(std::make_unique<QuaternionTween>(std::move(getter), std::move(setter), end, duration));
}

}  // namespace engine::Tweens
