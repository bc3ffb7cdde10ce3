#pragma once
// Textures whose every pixel tells where it came from, so that a moved, flipped or
// dropped pixel shows in a comparison.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

inline engine::Color32 PatternPixel(int x, int y) {
    const auto byte = [](int v) { return static_cast<std::uint8_t>(v); };
    return {byte(x), byte(y), byte((x >> 8) | (y >> 8) << 4), 255};
}

inline engine::Texture PatternTexture(int width, int height) {
    engine::Texture texture(width, height);
    std::vector<engine::Color32> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(PatternPixel(x, y));
    texture.SetPixels32(std::move(pixels));
    return texture;
}
