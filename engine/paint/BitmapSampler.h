#pragma once
// Reads a Bitmap (top row first) by uv with v up, as a texture is read: texel centres
// at ((x + ½) / width, (y + ½) / height), clamped at the edges. Inline: stamps read
// their pictures once per painted texel.
#include <algorithm>
#include <cstddef>

#include "engine/core/Bitmap.h"
#include "engine/math/Color.h"

namespace engine::BitmapSampler {

// Channels in 0..1 (RGB bitmaps read opaque); transparent black for an invalid bitmap.
// Weights are fixed point (1/256 of a texel), so texel centres read back exactly.
inline Color Bilinear(const Bitmap& bitmap, float u, float v) {
    if (!bitmap.IsValid()) return Color::clear;
    const float fx = std::clamp(u * float(bitmap.width) - 0.5f, 0.0f, float(bitmap.width - 1));
    const float fy = std::clamp(v * float(bitmap.height) - 0.5f, 0.0f, float(bitmap.height - 1));
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, bitmap.width - 1), y1 = std::min(y0 + 1, bitmap.height - 1);
    const int wx = int((fx - float(x0)) * 256.0f), wy = int((fy - float(y0)) * 256.0f);
    const int channels = bitmap.channels;
    // y counts up from the bottom; the bitmap's rows count down from the top.
    const std::uint8_t* bottom = &bitmap.pixels[std::size_t(bitmap.height - 1 - y0) * bitmap.RowBytes()];
    const std::uint8_t* top = &bitmap.pixels[std::size_t(bitmap.height - 1 - y1) * bitmap.RowBytes()];
    const std::uint8_t *b0 = bottom + x0 * channels, *b1 = bottom + x1 * channels;
    const std::uint8_t *t0 = top + x0 * channels, *t1 = top + x1 * channels;
    auto mix = [&](int c) {
        const int lower = b0[c] * (256 - wx) + b1[c] * wx, upper = t0[c] * (256 - wx) + t1[c] * wx;
        return float(lower * (256 - wy) + upper * wy);
    };
    constexpr float toUnit = 1.0f / (255.0f * 65536.0f);
    return {mix(0) * toUnit, mix(1) * toUnit, mix(2) * toUnit, channels == 4 ? mix(3) * toUnit : 1.0f};
}

}  // namespace engine::BitmapSampler
