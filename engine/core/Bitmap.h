#pragma once
// A picture in memory: 8-bit channels (RGBA, or RGB from some PNG files), row 0 at
// the top as in PNG files and screenshots, no padding between rows. Textures keep
// the other row order; see engine/render/Texture.h.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;  // 3 = RGB, 4 = RGBA
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    // Every pixel zero (transparent black).
    Bitmap(int width_, int height_, int channels_ = 4)
        : width(width_),
          height(height_),
          channels(channels_),
          pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * static_cast<std::size_t>(channels_), 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(channels); }
    // Positive size, 3 or 4 channels, and exactly RowBytes() x height bytes.
    bool IsValid() const {
        return width > 0 && height > 0 && (channels == 3 || channels == 4) &&
               pixels.size() == RowBytes() * static_cast<std::size_t>(height);
    }
    // (x, y) from the top-left corner; no bounds check. RGB pixels read opaque.
    Color32 At(int x, int y) const {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * static_cast<std::size_t>(channels)];
        return {p[0], p[1], p[2], channels == 4 ? p[3] : std::uint8_t{255}};
    }
    bool operator==(const Bitmap&) const = default;
};

}  // namespace engine
