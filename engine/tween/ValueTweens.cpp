/*
 * Builds value tweens from a getter and a setter and gives them to the manager, which owns them
 * from then on. The To overloads only fix the value type; AddValue does the work. Both functions
 * are kept by the tween and called later, so whatever they capture by reference must stay valid
 * while it can run.
 */
#include <memory>
#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace engine::Tweens {
namespace {

template <class T>
TweenHandle AddValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

}  // namespace

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return AddValue(std::move(getter), std::move(setter), end, duration);
}

TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return AddValue(std::move(getter), std::move(setter), end, duration);
}

TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return AddValue(std::move(getter), std::move(setter), end, duration);
}

TweenHandle To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end, float duration) {
    return AddValue(std::move(getter), std::move(setter), end, duration);
}

TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return AddValue(std::move(getter), std::move(setter), end, duration);
}

// The wait is the tween's duration, not its delay, so the call comes on the first frame at or past
// it: 0.5 seconds at 0.2 per frame fires at 0.6.
TweenHandle DelayedCall(float seconds, std::function<void()> callback) {
    // A float tween of nothing: its completion is the call.
    return To([] { return 0.0f; }, [](float) {}, 0.0f, seconds).OnComplete(std::move(callback));
}

}  // namespace engine::Tweens
