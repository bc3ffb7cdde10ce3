#pragma once
// 8-bit blending of stamps into texels. Full coverage writes the source exactly, so
// a texel painted with a colour counts as that colour.
#include <algorithm>
#include <cstdint>

#include "engine/math/Color.h"

namespace engine::Blend {

// Coverage in 0..1 as 0..255.
inline int Coverage(float amount) { return int(std::clamp(amount, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A colour in 0..1 as bytes, rounded to the nearest step (as Color::ToRGBA8).
inline Color32 Bytes(const Color& c) {
    return {std::uint8_t(Coverage(c.r)), std::uint8_t(Coverage(c.g)), std::uint8_t(Coverage(c.b)),
            std::uint8_t(Coverage(c.a))};
}

inline std::uint8_t Mix(std::uint8_t to, std::uint8_t from, int coverage) {
    return std::uint8_t((from * coverage + to * (255 - coverage) + 127) / 255);
}

// Source over destination: colour mixed by coverage, alpha built up.
inline void Over(Color32& dst, const Color32& src, int coverage) {
    dst.r = Mix(dst.r, src.r, coverage);
    dst.g = Mix(dst.g, src.g, coverage);
    dst.b = Mix(dst.b, src.b, coverage);
    dst.a = std::uint8_t(coverage + (dst.a * (255 - coverage) + 127) / 255);
}

// Each chosen channel mixed towards the source by coverage; the others stay.
inline void Channels(Color32& dst, const Color32& src, int coverage, const bool channels[4]) {
    if (channels[0]) dst.r = Mix(dst.r, src.r, coverage);
    if (channels[1]) dst.g = Mix(dst.g, src.g, coverage);
    if (channels[2]) dst.b = Mix(dst.b, src.b, coverage);
    if (channels[3]) dst.a = Mix(dst.a, src.a, coverage);
}

}  // namespace engine::Blend
