#pragma once
// Easing curves: f(0) = 0 and f(1) = 1, with the shapes the game's timings were tuned on.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// The eased fraction for t in [0, 1]. Back eases overshoot outside [0, 1] on purpose.
float Evaluate(Ease ease, float t);

}  // namespace engine
