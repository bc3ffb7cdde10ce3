/*
 * Implements the vector operations that need a square root, an angle or a guarded division. Three
 * templates hold the logic shared between vector sizes, and the member functions forward to them,
 * so a change in a template reaches each size that uses it. Signed angles take their size from
 * Angle and their sign from a cross product.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

// The shared body of MoveTowards for every vector size.
template <class V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
    const V delta = target - current;
    const float distance = delta.Magnitude();
    // Returning target itself avoids overshoot and rounding drift. The zero test still matters for
    // a negative step, which moves away from the target and would otherwise divide by zero.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

template <class V>
V ClampMagnitudeImpl(const V& v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    // Comparing squares spares short vectors the square root, and the zero vector returns here for
    // any limit.
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

template <class V>
float AngleImpl(const V& from, const V& to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1 for parallel vectors, and acos would then return
    // NaN.
    const float cosine = std::clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

}  // namespace

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}
Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }
float Vector2::Angle(const Vector2& from, const Vector2& to) { return AngleImpl(from, to); }
float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float sign = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}
Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }
float Vector3::Angle(const Vector3& from, const Vector3& to) { return AngleImpl(from, to); }
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Parallel or opposite vectors have no cross product, so they count as positive and opposite
    // ones give +180.
    const float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}
Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-15f) return zero;
    // Dividing by the squared length lets onNormal have other lengths: (3, 4, 0) onto (2, 0, 0)
    // scales it by 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

}  // namespace engine
