#pragma once
// Reads a Bitmap (top row first) by uv with v up, as a texture is read: texel centres
// at ((x + ½) / width, (y + ½) / height), clamped at the edges. Inline: stamps read
// their pictures once per painted texel.
#include <algorithm>
#include <cstddef>

#include "engine/core/Bitmap.h"
#include "engine/math/Color.h"

namespace engine::BitmapSampler {

// The four texels around (u, v) and the fixed-point weights between them (1/256 of a
// texel), so texel centres read back exactly. For a valid bitmap only.
struct Taps {
    const std::uint8_t *b0, *b1, *t0, *t1;  // bottom-left, bottom-right, top-left, top-right
    int wx, wy;

    // Channel c in 0..1.
    float Mix(int c) const {
        const int lower = b0[c] * (256 - wx) + b1[c] * wx, upper = t0[c] * (256 - wx) + t1[c] * wx;
        constexpr float toUnit = 1.0f / (255.0f * 65536.0f);
        return float(lower * (256 - wy) + upper * wy) * toUnit;
    }
};

inline Taps Locate(const Bitmap& bitmap, float u, float v) {
    const float fx = std::clamp(u * float(bitmap.width) - 0.5f, 0.0f, float(bitmap.width - 1));
    const float fy = std::clamp(v * float(bitmap.height) - 0.5f, 0.0f, float(bitmap.height - 1));
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, bitmap.width - 1), y1 = std::min(y0 + 1, bitmap.height - 1);
    const int channels = bitmap.channels;
    // y counts up from the bottom; the bitmap's rows count down from the top.
    const std::uint8_t* bottom = &bitmap.pixels[std::size_t(bitmap.height - 1 - y0) * bitmap.RowBytes()];
    const std::uint8_t* top = &bitmap.pixels[std::size_t(bitmap.height - 1 - y1) * bitmap.RowBytes()];
    return {bottom + x0 * channels, bottom + x1 * channels, top + x0 * channels, top + x1 * channels,
            int((fx - float(x0)) * 256.0f), int((fy - float(y0)) * 256.0f)};
}

// Channels in 0..1 (RGB bitmaps read opaque); transparent black for an invalid bitmap.
inline Color Bilinear(const Bitmap& bitmap, float u, float v) {
    if (!bitmap.IsValid()) return Color::clear;
    const Taps taps = Locate(bitmap, u, v);
    return {taps.Mix(0), taps.Mix(1), taps.Mix(2), bitmap.channels == 4 ? taps.Mix(3) : 1.0f};
}

// One channel (0..3) of Bilinear, for loops that read no other.
inline float BilinearChannel(const Bitmap& bitmap, float u, float v, int channel) {
    if (!bitmap.IsValid()) return 0.0f;
    if (channel >= bitmap.channels) return 1.0f;
    return Locate(bitmap, u, v).Mix(channel);
}

}  // namespace engine::BitmapSampler
