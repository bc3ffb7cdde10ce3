#pragma once
// A sphere in its object's local space. It scales with the largest axis of the
// object's world scale, so it stays round.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
public:
    Vector3 center = Vector3::zero;
    float radius = 0.5f;

    Vector3 WorldCenter() const;
    float WorldRadius() const;

    Bounds WorldBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    RaycastHit& hit) override;
};

}  // namespace engine
