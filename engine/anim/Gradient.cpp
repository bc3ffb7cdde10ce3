/*
 * Sorts colour keys by time once, then finds the first key at or after the asked time and blends
 * from the key before it.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientKey> source) : keys(std::move(source)) {
    // A stable sort keeps keys with equal times in the order given, which makes a hard step: the
    // first colour holds at that time, and blending continues from the last.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::white;
    if (time <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const GradientKey& b = keys[i];
        if (time > b.time) continue;
        const GradientKey& a = keys[i - 1];
        const float span = b.time - a.time;
        return span > 0.0f ? Color::Lerp(a.color, b.color, (time - a.time) / span) : b.color;
    }
    return keys.back().color;
}

Gradient Gradient::FadeOut(float from) {
    return Gradient({{0.0f, Color(1, 1, 1, from)}, {1.0f, Color(1, 1, 1, 0)}});
}

}  // namespace engine
