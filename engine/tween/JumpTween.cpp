#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/tween/Tweens.h"

namespace engine::Tweens {
namespace {

// Hops on the way from S to E: x and z follow w = ease(u) (OutQuad unless set), y adds
// power × hop, where the time w·T is cut into 2n halves: hop rises OutQuad in even
// halves and falls back mirrored in odd ones.
class JumpTween : public Tween {
public:
    JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
              int numJumps, float duration)
        : Tween(duration),
          get(std::move(getter)),
          set(std::move(setter)),
          given(end),
          power(power),
          jumps(std::max(1, numJumps)) {}

    void MakeFrom(bool relativeFrom) override {
        if (!TargetAlive()) return;
        end = get();
        start = relativeFrom ? end + given : given;
        isFrom = true;
        set(start);
    }

protected:
    void Begin() override {
        if (isFrom) return;
        start = get();
        end = relative ? start + given : given;
    }

    float Distance() const override { return Vector3::Distance(start, end); }

    void Apply(int, float t) override {
        if (t >= 1.0f) {
            set(end);  // lands exactly
            return;
        }
        const float w = Eased(t);
        const float halves = w * static_cast<float>(2 * jumps);
        const int half = std::clamp(static_cast<int>(std::floor(halves)), 0, 2 * jumps - 1);
        const float q = halves - static_cast<float>(half);
        const float hop = half % 2 == 0 ? Evaluate(Ease::OutQuad, q) : Evaluate(Ease::OutQuad, 1.0f - q);
        Vector3 p = Vector3::LerpUnclamped(start, end, w);
        p.y = start.y + power * hop + (end.y - start.y) * Evaluate(Ease::OutQuad, w);
        set(p);
    }

private:
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    Vector3 given;
    float power;
    int jumps;
    Vector3 start, end;
    bool isFrom = false;
};

}  // namespace

TweenHandle Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
                 int numJumps, float duration) {
    return Add(std::make_unique<JumpTween>(std::move(getter), std::move(setter), end, power, numJumps, duration));
}

}  // namespace engine::Tweens
