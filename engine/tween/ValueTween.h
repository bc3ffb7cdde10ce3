#pragma once
// A tween of a value with + - and scaling (float, vectors, colours) through a getter
// and a setter. Also the base of the Euler-angle rotation tween.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"

namespace engine {

// Distance between two values, for speed-based tweens.
inline float TweenDistance(float a, float b) { return std::fabs(b - a); }
inline float TweenDistance(const Vector2& a, const Vector2& b) { return Vector2::Distance(a, b); }
inline float TweenDistance(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b); }
inline float TweenDistance(const Vector4& a, const Vector4& b) { return Vector4::Distance(a, b); }
inline float TweenDistance(const Color& a, const Color& b) {
    const Color d = b - a;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

template <class T>
class ValueTween : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tween(duration), get(std::move(getter)), set(std::move(setter)), given(end) {}

    void MakeFrom(bool relativeFrom) override {
        if (!TargetAlive()) return;
        end = ToValue();
        start = relativeFrom ? end + given : given;
        isFrom = true;
        FromValue(start);
    }

protected:
    // How the tweened value is read and written; the rotation tween works in Euler angles.
    virtual T ToValue() const { return get(); }
    virtual void FromValue(const T& value) { set(value); }
    // The way from start to end.
    virtual T Change(const T& from, const T& to) const { return to - from; }

    void Begin() override {
        if (!isFrom) {
            start = ToValue();
            end = relative ? start + given : given;
        }
        change = Change(start, end);
    }

    float Distance() const override { return TweenDistance(start, start + change); }

    void Apply(int loop, float t) override {
        if (loopType == LoopType::Incremental) {
            FromValue(start + change * (static_cast<float>(loop) + Eased(t)));
        } else if (t >= 1.0f) {
            FromValue(end);  // exactly, not start + change with its rounding
        } else if (t <= 0.0f) {
            FromValue(start);
        } else {
            FromValue(start + change * Eased(t));
        }
    }

    std::function<T()> get;
    std::function<void(T)> set;
    T given;  // the end (or the offset, when relative) as asked
    T start{}, end{}, change{};
    bool isFrom = false;
};

}  // namespace engine
