#pragma once
// Colour over a 0..1 span through a few keys, blended linearly between them.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientKey {
    float time = 0.0f;  // 0..1
    Color color;
};

class Gradient {
public:
    Gradient() = default;
    // Keys in any order; they are sorted by time.
    explicit Gradient(std::vector<GradientKey> keys);

    // Before the first key: its colour; after the last: the last; no keys: white.
    Color Evaluate(float time) const;
    const std::vector<GradientKey>& Keys() const { return keys; }

    // Fades alpha from `from` at the start to zero at the end, colour staying white.
    static Gradient FadeOut(float from = 1.0f);

private:
    std::vector<GradientKey> keys;
};

}  // namespace engine
