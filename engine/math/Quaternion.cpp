/*
 * Builds, combines, blends and applies rotations held as unit quaternions. Angles arrive in
 * degrees and are halved in radians, because a quaternion stores the sine and cosine of half the
 * turn. Slerp and RotateTowards work through SlerpUnclamped, which hands nearly equal rotations to
 * LerpUnclamped; both renormalise what they return. Input without a usable direction or length
 * yields identity instead of a division by nearly zero. No state is kept between calls.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// An angle in degrees wrapped into [0, 360); float rounding must not leave 360 itself.
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its argument, so -90 stays -90 here and becomes 270. A tiny negative
    // such as -1e-9 rounds to exactly 360 when added, which the last line turns into 0.
    if (r < 0.0f) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}

// Rotation from an orthonormal basis given as matrix columns (X, Y, Z).
Quaternion FromBasis(const Vector3& X, const Vector3& Y, const Vector3& Z) {
    const float trace = X.x + Y.y + Z.z;
    Quaternion q;
    // Each branch solves first for a component that is large enough to divide by, and s is four
    // times it. The identity basis has trace 3, so s = 4 and w = 1; a half turn has trace -1 and
    // must take one of the other branches.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(Y.z - Z.y) / s, (Z.x - X.z) / s, (X.y - Y.x) / s, 0.25f * s};
    } else if (X.x > Y.y && X.x > Z.z) {
        const float s = std::sqrt(1.0f + X.x - Y.y - Z.z) * 2.0f;
        q = {0.25f * s, (Y.x + X.y) / s, (Z.x + X.z) / s, (Y.z - Z.y) / s};
    } else if (Y.y > Z.z) {
        const float s = std::sqrt(1.0f + Y.y - X.x - Z.z) * 2.0f;
        q = {(Y.x + X.y) / s, 0.25f * s, (Z.y + Y.z) / s, (Z.x - X.z) / s};
    } else {
        const float s = std::sqrt(1.0f + Z.z - X.x - Y.y) * 2.0f;
        q = {(Z.x + X.z) / s, (Z.y + Y.z) / s, 0.25f * s, (X.y - Y.x) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first. eulerAngles takes apart this same product, so the two must
    // change together.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // Entries of R = Ry·Rx·Rz: m12 = -sin x, (m10, m11) = cos x (sin z, cos z),
    // (m02, m22) = cos x (sin y, cos y).
    const Quaternion q = Normalized();
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z), m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // The hypotenuse is not negative, which confines x to [-90, 90] before wrapping and picks one
    // of the two possible Euler triples.
    const float cosX = std::hypot(m10, m11);
    const float ex = std::atan2(-m12, cosX);
    float ey, ez;
    // The limit is reached about 0.03 degrees from ±90, where m10 and m11 are too small to give a
    // reliable z.
    if (cosX > 5e-4f) {
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock (x = ±90): only y ± z is defined, so z is taken as 0.
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        // With z at 0 the first column of Ry·Rx is (cos y, 0, -sin y), which is what y was read
        // from above.
        ez = 0.0f;
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    if (n == Vector3::zero) return identity;
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 Z = forward.Normalized();
    if (Z == Vector3::zero) return identity;
    const Vector3 X = Vector3::Cross(up, Z).Normalized();
    if (X == Vector3::zero) return FromToRotation(Vector3::forward, Z);
    // Z and X are perpendicular unit vectors, so their cross product already has unit length.
    const Vector3 Y = Vector3::Cross(Z, X);
    return FromBasis(X, Y, Z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized(), b = to.Normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(a, Vector3::right);
        // When from lies along the X axis the first cross product vanishes; up is then
        // perpendicular to it and gives a valid axis.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin θ and 1 + d is 1 + cos θ, in the ratio of sin to cos of
    // θ/2. A quarter turn gives 1 and 1, normalised to 0.7071 each, so no trigonometry is needed.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n < 1e-20f) return identity;
    // Dividing by the squared length keeps the inverse right for a quaternion that is not of unit
    // length.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float n = std::sqrt(Dot(q, q));
    if (n < 1e-10f) return identity;
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {  // the shorter way round
        end = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // The sine used as divisor below nears zero for close rotations, and over so small an arc the
    // linear blend is almost the same.
    if (cosine > 0.9995f) return LerpUnclamped(a, end, t);
    const float angle = std::acos(std::min(cosine, 1.0f));
    const float s = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / s, wb = std::sin(t * angle) / s;
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t, wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The fraction is capped at 1 so a large step stops at the target: 30 of 90 degrees gives t =
    // 1/3.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Turns under about 0.16
    // degrees read as 0, which makes RotateTowards snap to its target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = v + 2w(u × v) + 2u × (u × v), u the vector part: q v q* without building q*.
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

bool Quaternion::operator==(const Quaternion& o) const {
    // Both quaternions must have unit length for this product to measure the angle between them.
    return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f;
}

}  // namespace engine
