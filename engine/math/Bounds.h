#pragma once
// An axis-aligned box: a center and half-sizes (extents).
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }
    // Touching boxes intersect.
    bool Intersects(const Bounds& other) const;
    bool IntersectRay(const Ray& ray) const;
    // distance: along the ray to the entry point, 0 when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;

    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

}  // namespace engine
