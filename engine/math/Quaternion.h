#pragma once
// Rotations. Euler angles are degrees applied about Z, then X, then Y (R = Ry·Rx·Rz),
// so Euler(0, 90, 0) turns forward (+Z) to +X and Euler(90, 0, 0) turns it to -Y.
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Each component in [0, 360); x comes back in [0, 90] or [270, 360).
    Vector3 eulerAngles() const;

    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Z = forward, X = up × Z, Y = Z × X. A zero forward gives identity; a forward
    // parallel to up gives the shortest rotation from +Z to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    // The shortest rotation that turns the direction from into the direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }

    // Spherical interpolation along the shorter arc; Slerp clamps t to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; Lerp clamps t to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegrees (a negative step turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // a * b applies b first, then a.
    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y,
                w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x,
                w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Vector3 operator*(const Vector3& v) const;

    // Approximately the same rotation (q and -q included).
    bool operator==(const Quaternion& o) const;
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
