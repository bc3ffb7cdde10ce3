/*
 * Answers queries for a turned and scaled box by rebuilding its world-space form from the
 * Transform on every call, so no cached shape can go stale when the object moves. The casts leave
 * the intersection to the shapes functions and touch the caller's hit only once they succeed.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Shapes.h"

namespace engine {

namespace {
shapes::Obb WorldBox(const BoxCollider& box) {
    return shapes::Obb::FromLocalBox(box.transform().LocalToWorldMatrix(), box.center, box.size);
}
}  // namespace

Bounds BoxCollider::WorldBounds() const {
    shapes::Obb box = WorldBox(*this);
    Vector3 extents;
    // Each half-extent adds the absolute value of its projection on world axis k. Half-extents 2
    // and 1 turned 45° about z reach 0.707 * 2 + 0.707 * 1 = 2.12 along both x and y.
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) extents[k] += std::fabs(box.axis[i][k]) * box.halfExtents[i];
    return Bounds(box.center, extents * 2.0f);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    float distance;
    Vector3 normal;
    if (!shapes::RayObb(WorldBox(*this), ray.origin, ray.direction, maxDistance, distance, normal)) return false;
    hit = RaycastHit{};
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = this;
    return true;
}

bool BoxCollider::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                             RaycastHit& hit) {
    shapes::Obb box = WorldBox(*this);
    float distance;
    if (!shapes::SweepSphereObb(box, origin, direction, radius, maxDistance, distance)) return false;
    hit = RaycastHit{};
    hit.distance = distance;
    hit.collider = this;
    Vector3 center = origin + direction * distance;
    hit.point = box.ClosestPoint(center);
    // At distance 0 the centre may coincide with its closest point, leaving no direction to
    // normalise.
    hit.normal = distance > 0.0f ? (center - hit.point).Normalized() : -direction;
    return true;
}

}  // namespace engine
