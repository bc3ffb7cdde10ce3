#pragma once
// A box in its object's local space: centre and size, turned and scaled with the
// object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
public:
    Vector3 center = Vector3::zero;
    Vector3 size = Vector3::one;

    Bounds WorldBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    RaycastHit& hit) override;
};

}  // namespace engine
