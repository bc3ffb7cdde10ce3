/*
 * Lays out every stroke of a pass in the constructor, so callers just step through the finished
 * list and must check Done before reading Stroke.
 */
#include "game/autoplay/StrokePlan.h"

#include <cmath>

#include "game/autoplay/BotRandom.h"

namespace bindery::autoplay {

StrokePlan::StrokePlan(const Sight::Cover& cover, int passNumber, std::mt19937& random) : pass(passNumber) {
    // Odd passes shift by half a row: pass 1 gives 0.5 * 0.17 = 0.085, while pass 2 wraps to 0.
    const float shift = std::fmod(static_cast<float>(pass) * 0.5f, 1.0f) * RowSpacing;
    const float left = cover.min.x + Margin, right = cover.max.x - Margin;
    bool rightwards = pass % 2 == 0;
    for (float z = cover.max.z - Margin - shift; z >= cover.min.z + Margin * 0.5f; z -= RowSpacing) {
        // A hand never sprays a perfectly straight line twice.
        const float wobble = Between(random, -0.015f, 0.015f);
        // Opposite signs tilt the row about its middle instead of moving it.
        const engine::Vector3 a{left, cover.Top(), z + wobble}, b{right, cover.Top(), z - wobble};
        strokes.push_back(rightwards ? std::vector{a, b} : std::vector{b, a});
        rightwards = !rightwards;
    }
}

}  // namespace bindery::autoplay
