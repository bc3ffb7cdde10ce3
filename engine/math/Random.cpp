#include "engine/math/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::Random {
namespace {

// PCG32 (XSH-RR): small, fast, and defined bit for bit, so a seed means the same
// sequence on every compiler and library.
class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        state = 0;
        Next();
        state += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state;
        state = old * 6364136223846793005ULL + kIncrement;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

private:
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
    std::uint64_t state = 0;
};

Pcg32& Generator() {
    static Pcg32 generator(0x853c49e6748fea9bULL);
    return generator;
}

// Uniform in [0, bound) without modulo bias: rejects the few draws of the last partial block.
std::uint32_t Below(std::uint32_t bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = Generator().Next();
        if (r >= threshold) return r % bound;
    }
}

}  // namespace

void InitState(std::uint32_t seed) { Generator().Seed(seed); }

float Value() {
    // 24 random bits onto 0..2^24-1, then divided so both 0 and 1 can come out exactly.
    return static_cast<float>(Generator().Next() >> 8) / 16777215.0f;
}

float Range(float min, float max) { return min + (max - min) * Value(); }

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

Vector3 InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float r = std::sqrt(1.0f - z * z);
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector2 InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Quaternion RotationUniform() {
    // Shoemake's method: three uniform numbers give a uniformly distributed unit quaternion.
    const float u1 = Value(), u2 = Range(0.0f, 2.0f * Mathf::PI), u3 = Range(0.0f, 2.0f * Mathf::PI);
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

}  // namespace engine::Random
