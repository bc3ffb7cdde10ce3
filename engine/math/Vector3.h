/*
 * Provides three-component float arithmetic for positions and directions alike; the type does not
 * tell the two apart. Simple operations are inline here, while angles, projections and stepwise
 * movement are defined in Vector.cpp. Normalize returns exact zero for a vector too short to have
 * a direction, and callers such as Quaternion::LookRotation compare against zero to detect that
 * case. The named axes fix the handedness that the rotation code builds on.
 */
#pragma once
// A 3D vector or point in our left-handed, Y-up space (+X right, +Y up, +Z forward).
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    // The default z lets two floats make a point on the z = 0 plane, matching the conversion from
    // Vector2.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A 2D point lifts onto the z = 0 plane; the other way is explicit (it drops z).
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector3 zero, one, up, down, left, right, forward, back;

    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // Index 0 is x, 1 is y and every other value is z, without a range check.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    // Assigning the result of the plain operator means the old components are all read before one
    // is overwritten.
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

    // Approximate: the difference is shorter than 1e-5.
    bool operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < 1e-10f; }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Comparing squared lengths against a squared limit gives the same order without a square
    // root.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const { return Normalize(*this); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments negates the result: right × up is forward, (0, 0,
    // 1), and up × right is back. Parallel vectors give zero, which callers must handle before
    // normalising or using it as an axis.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Vectors shorter than 1e-5 have no direction and normalise to zero.
    static Vector3 Normalize(const Vector3& v) {
        // The length is taken once and tested before the division, so a zero vector does not
        // produce NaN.
        const float m = v.Magnitude();
        return m > 1e-5f ? v / m : Vector3{};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    // t is used as given, so values beyond [0, 1] extrapolate along the line through a and b.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        // Clamping t keeps the result between a and b: t = 1.5 gives b, up to rounding.
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Each component is chosen separately, so Min and Max over a set of points give the corners of
    // its axis-aligned box.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // Unsigned angle in degrees, 0 when either vector has no direction.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle about axis, negative when the turn from -> to is clockwise seen from the axis' tip.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // The part of v along onNormal, which need not be of unit length; zero when onNormal is almost
    // zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // What remains of v after Project, so the two parts add up to v. An almost zero normal leaves
    // v unchanged.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Flips the part along the normal and keeps the rest, which holds only for a unit normal; a
    // longer one overshoots.
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
// Ray takes this as its default direction and LookRotation turns it onto the requested one, so
// both depend on +Z.
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

}  // namespace engine
