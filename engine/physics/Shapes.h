#pragma once
// Exact intersection tests between rays or swept spheres and the shapes our
// colliders are made of, in world space. Directions are unit vectors and every
// distance is measured along them; a sweep is a sphere whose centre moves from
// origin to origin + direction * maxDistance.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine::shapes {

// An oriented box: a centre, three orthonormal axes and the half-size along each.
struct Obb {
    Vector3 center;
    Vector3 axis[3] = {Vector3::right, Vector3::up, Vector3::forward};
    Vector3 halfExtents;

    // The box (center, size) of a local space, placed by localToWorld (rotation and
    // scale; a skewed matrix is treated as if its axes were square).
    static Obb FromLocalBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size);

    Vector3 ClosestPoint(const Vector3& point) const;
};

// The first entry into the box; no hit when the origin is inside it.
bool RayObb(const Obb& box, const Vector3& origin, const Vector3& direction, float maxDistance,
            float& distance, Vector3& normal);

// The first moment the swept sphere touches the box (0 when it starts touching).
bool SweepSphereObb(const Obb& box, const Vector3& origin, const Vector3& direction, float radius,
                    float maxDistance, float& distance);

// Both faces count. u and v are the barycentric weights of b and c.
bool RayTriangle(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                 const Vector3& c, float maxDistance, float& distance, float& u, float& v);

Vector3 ClosestPointOnTriangle(const Vector3& point, const Vector3& a, const Vector3& b, const Vector3& c);

// The first moment the swept sphere touches the triangle (0 when it starts touching).
bool SweepSphereTriangle(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                         const Vector3& a, const Vector3& b, const Vector3& c, float& distance);

// The first entry into the sphere; with outsideOnly, no hit when the origin is inside.
bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius,
               float maxDistance, bool outsideOnly, float& distance);

}  // namespace engine::shapes
