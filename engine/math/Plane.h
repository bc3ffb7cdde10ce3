#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance = 0.
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    constexpr Plane() = default;
    // The normal is normalised.
    Plane(const Vector3& inNormal, float inDistance) : normal(inNormal.Normalized()), distance(inDistance) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // Through three points; the normal follows the winding a -> b -> c by the cross product.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : Plane(Vector3::Cross(b - a, c - a), a) {}

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the side the normal points to.
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
    // True when the ray meets the plane ahead of its origin; enter is the distance along the
    // ray (negative when the plane lies behind, 0 when the ray is parallel).
    bool Raycast(const Ray& ray, float& enter) const;
    Plane Flipped() const { return {-normal, -distance}; }
};

}  // namespace engine
