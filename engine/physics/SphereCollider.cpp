/*
 * Answers bounds, ray and sphere-cast queries for a sphere, working out its world centre and
 * radius from the transform on each call and leaving the intersection to RaySphere. A hit is reset
 * before it is filled, so its triangle fields hold their defaults.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Shapes.h"

namespace engine {

Vector3 SphereCollider::WorldCenter() const { return transform().TransformPoint(center); }

float SphereCollider::WorldRadius() const {
    Vector3 s = transform().LossyScale();
    // A radius of 0.5 under scale (1, -3, 2) gives 1.5; the absolute values keep mirrored scales
    // positive.
    return std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds SphereCollider::WorldBounds() const { return Bounds(WorldCenter(), Vector3::one * (2.0f * WorldRadius())); }

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    Vector3 c = WorldCenter();
    float distance;
    if (!shapes::RaySphere(ray.origin, ray.direction, c, WorldRadius(), maxDistance, true, distance)) return false;
    hit = RaycastHit{};
    hit.point = ray.GetPoint(distance);
    hit.normal = (hit.point - c).Normalized();
    hit.distance = distance;
    hit.collider = this;
    return true;
}

bool SphereCollider::SphereCast(const Vector3& origin, float castRadius, const Vector3& direction,
                                float maxDistance, RaycastHit& hit) {
    Vector3 c = WorldCenter();
    float r = WorldRadius(), distance;
    // Sweeping a sphere against a sphere equals casting a ray against one with both radii added.
    // Here a start inside counts, at distance 0.
    if (!shapes::RaySphere(origin, direction, c, r + castRadius, maxDistance, false, distance)) return false;
    hit = RaycastHit{};
    hit.distance = distance;
    hit.collider = this;
    Vector3 toCast = origin + direction * distance - c;
    hit.point = c + toCast.Normalized() * r;
    // A cast that starts overlapping gets the reversed sweep direction, as its centre may coincide
    // with c.
    hit.normal = distance > 0.0f ? toCast.Normalized() : -direction;
    return true;
}

}  // namespace engine
