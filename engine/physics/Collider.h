#pragma once
// Base of the 3D colliders. A collider takes part in the queries of Physics while it
// is on (its object active and the component enabled); its shape follows its
// Transform, rotation and scale included.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}
    ~Collider() override;

    bool isTrigger = false;

    // The world-space box around the shape.
    virtual Bounds WorldBounds() const = 0;

    // This collider alone. A ray that starts inside a solid shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) = 0;
    // A sphere swept from origin along the unit direction. A sphere that starts
    // touching reports distance 0, normal -direction and the closest surface point.
    virtual bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                            RaycastHit& hit) = 0;

    // Every collider that is on, in the order they came on.
    static const std::vector<Collider*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
