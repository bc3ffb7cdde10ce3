#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/Tweens.h"

namespace engine::Tweens {
namespace {

// N straight segments around the start S, the k-th lasting k parts of the duration:
// out to S + P, then swings that shrink by (1 - i/N), back past S by the elasticity on
// odd swings, and the last one home to S. Each segment is eased OutQuad whatever the
// tween's own ease, so the shake feels the same everywhere.
class PunchTween : public Tween {
public:
    PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
               int vibrato, float elasticity)
        : Tween(duration),
          get(std::move(getter)),
          set(std::move(setter)),
          punch(punch),
          segments(std::max(2, static_cast<int>(std::floor(static_cast<float>(vibrato) * duration)))),
          elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

protected:
    void Begin() override {
        start = get();
        targets.clear();
        const float n = static_cast<float>(segments);
        targets.push_back(start + punch);
        for (int i = 1; i < segments - 1; ++i) {
            const float decay = 1.0f - static_cast<float>(i) / n;
            targets.push_back(i % 2 == 1 ? start - punch * (elasticity * decay) : start + punch * decay);
        }
        targets.push_back(start);
    }

    float Distance() const override { return punch.Magnitude(); }

    void Apply(int, float t) override {
        if (t >= 1.0f || t <= 0.0f) {
            set(start);
            return;
        }
        // Segment k (from 0) ends at (k+1)(k+2)/2 of N(N+1)/2 parts.
        const float parts = t * static_cast<float>(segments * (segments + 1)) * 0.5f;
        int k = 0;
        float begin = 0.0f;
        while (k < segments - 1 && parts >= begin + static_cast<float>(k + 1)) {
            begin += static_cast<float>(k + 1);
            ++k;
        }
        const float local = std::min(1.0f, (parts - begin) / static_cast<float>(k + 1));
        const Vector3 from = k == 0 ? start : targets[static_cast<std::size_t>(k - 1)];
        set(Vector3::LerpUnclamped(from, targets[static_cast<std::size_t>(k)], Evaluate(Ease::OutQuad, local)));
    }

private:
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    Vector3 punch;
    int segments;
    float elasticity;
    Vector3 start;
    std::vector<Vector3> targets;
};

}  // namespace

TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
                  int vibrato, float elasticity) {
    return Add(std::make_unique<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity));
}

}  // namespace engine::Tweens
