#include "engine/anim/ParticleSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine::ParticleSprites {

namespace {

// Alpha from a function of the point (u, v) in [-1, 1]², averaged over 4 x 4 samples
// per pixel so that hard outlines come out smooth. v grows upwards, as texture rows do.
// Drawn on the first call for a name and size; the same texture after that.
std::shared_ptr<Texture> Draw(const std::string& name, int size, const std::function<float(float, float)>& alpha) {
    size = std::max(size, 4);
    static std::map<std::pair<std::string, int>, std::shared_ptr<Texture>> drawn;
    std::shared_ptr<Texture>& kept = drawn[{name, size}];
    if (kept) return kept;
    constexpr int kSub = 4;
    std::vector<Color32> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float sum = 0.0f;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const float u = ((x + (sx + 0.5f) / kSub) / size) * 2.0f - 1.0f;
                    const float v = ((y + (sy + 0.5f) / kSub) / size) * 2.0f - 1.0f;
                    sum += Mathf::Clamp01(alpha(u, v));
                }
            const auto a = static_cast<std::uint8_t>(std::lround(255.0f * sum / (kSub * kSub)));
            pixels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] = {255, 255, 255, a};
        }
    auto texture = std::make_shared<Texture>(size, size);
    texture->name = name;
    texture->SetPixels32(std::move(pixels));
    kept = texture;
    return texture;
}

float Inside(bool inside) { return inside ? 1.0f : 0.0f; }

}  // namespace

std::shared_ptr<Texture> SoftDot(int size) {
    return Draw("Particle Dot", size, [](float u, float v) {
        const float r2 = u * u + v * v;
        return r2 >= 1.0f ? 0.0f : (1.0f - r2) * (1.0f - r2);
    });
}

std::shared_ptr<Texture> Sparkle(int size) {
    return Draw("Particle Sparkle", size, [](float u, float v) {
        // |u|^0.6 + |v|^0.6 = 1 pinches into four long points; a faint round glow sits behind.
        const float star = std::pow(std::fabs(u), 0.6f) + std::pow(std::fabs(v), 0.6f);
        const float rays = Mathf::InverseLerp(1.0f, 0.85f, star);
        const float glow = 0.5f * std::exp(-6.0f * (u * u + v * v));
        return std::max(rays, glow);
    });
}

std::shared_ptr<Texture> Heart(int size) {
    return Draw("Particle Heart", size, [](float u, float v) {
        // (x² + y² - 1)³ - x²y³ <= 0, fitted into the square with a small margin.
        const float x = u * 1.3f;
        const float y = v * 1.3f + 0.15f;
        const float a = x * x + y * y - 1.0f;
        return Inside(a * a * a - x * x * y * y * y <= 0.0f);
    });
}

std::shared_ptr<Texture> Confetti(int size) {
    return Draw("Particle Confetti", size, [](float u, float v) {
        // A 1 x 0.6 strip with rounded corners.
        constexpr float halfW = 0.9f, halfH = 0.55f, round = 0.2f;
        const float dx = std::max(std::fabs(u) - (halfW - round), 0.0f);
        const float dy = std::max(std::fabs(v) - (halfH - round), 0.0f);
        return Inside(dx * dx + dy * dy <= round * round);
    });
}

}  // namespace engine::ParticleSprites
