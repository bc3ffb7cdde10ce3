#pragma once
// Counts the texels of one colour in a single pass: a texel counts when each of its
// four channels is within tolerance (in 0..255 steps) of the colour's.
#include <cstdint>
#include <span>

#include "engine/math/Color.h"

namespace engine {

class ColorCounter {
public:
    explicit ColorCounter(const Color& color, int tolerance = 2) : ColorCounter(color.ToRGBA8(), tolerance) {}
    ColorCounter(const Color32& color, int tolerance);

    std::int64_t Count(std::span<const Color32> texels) const;
    // Only the texels whose entry in `only` is non-zero count (a part of the texture, as
    // the top face of a cover); nothing when the two differ in length.
    std::int64_t Count(std::span<const Color32> texels, std::span<const std::uint8_t> only) const;

private:
    // Per channel: a texel value v matches when (v - low) mod 256 <= span.
    std::uint8_t low[4];
    std::uint8_t span[4];
};

}  // namespace engine
