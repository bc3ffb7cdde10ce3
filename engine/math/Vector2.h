/*
 * Provides two-component float arithmetic as a small value type, with most operations inline and
 * constexpr. Those that need angles or stepwise movement are only declared here and defined in
 * Vector.cpp. Equality and normalisation share a tolerance of 1e-5, so tiny differences and tiny
 * lengths are both treated as zero.
 */
#pragma once
// A 2D vector: screen and UI positions, texture coordinates.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero, one, up, down, left, right;

    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    // Index 0 selects x and every other value selects y, without a range check.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // The compound forms go through the plain operators, so the arithmetic is written once.
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // A friend is needed for the scalar to stand on the left, as in 2.0f * v.
    friend constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

    // Approximate: the difference is shorter than 1e-5.
    bool operator==(const Vector2& o) const { return (*this - o).SqrMagnitude() < 1e-10f; }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Enough for comparing lengths, and it avoids the square root that Magnitude takes.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const { return Normalize(*this); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    // Vectors shorter than 1e-5 have no direction and normalise to zero.
    static Vector2 Normalize(const Vector2& v) {
        const float m = v.Magnitude();
        return m > 1e-5f ? v / m : Vector2{};
    }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    // A t outside [0, 1] carries on past the ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // Unsigned angle in degrees, 0 when either vector has no direction.
    static float Angle(const Vector2& from, const Vector2& to);
    // Counter-clockwise positive, in (-180, 180].
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // The normal must have unit length. Direction (1, -1) against (0, 1) has dot product -1, so 2
    // is added to y, giving (1, 1).
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1). The length is unchanged.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
};

// Defined after the struct because the type is incomplete inside its own body; inline lets several
// source files include the definitions.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
