/*
 * Computes each easing curve directly from the time fraction, with no state and no clamping of t.
 * The Out curves are their In partners turned around, 1 - in(1 - t), and the InOut curves join two
 * half-size copies at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;           // overshoot of the back eases (about 10 %)
constexpr float kInOutBack = kBack * 1.525f;  // the same overshoot on each half

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Mathf::PI * 0.5f);
        case Ease::OutSine: return std::sin(t * Mathf::PI * 0.5f);
        case Ease::InOutSine: return (1.0f - std::cos(Mathf::PI * t)) * 0.5f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            const float u = t - 1.0f;
            return t < 0.5f ? 4.0f * t * t * t : 1.0f + 4.0f * u * u * u;
        }
        // Dips below zero first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * u * u * ((kInOutBack + 1.0f) * u - kInOutBack);
            // v runs from -1 to 0 over the second half. At t = 0.5 both branches' formulas give
            // 0.5, so the halves meet.
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((kInOutBack + 1.0f) * v + kInOutBack) + 2.0f);
        }
    }
    return t;
}

}  // namespace engine
