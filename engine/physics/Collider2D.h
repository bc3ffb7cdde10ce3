#pragma once
// Base of the 2D colliders. They live in the world's XY plane: the object's z is
// ignored, its rotation and scale shape the collider as seen along Z.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    Ref<Collider2D> collider;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other) : Component(other), isTrigger(other.isTrigger) {}
    ~Collider2D() override;

    bool isTrigger = false;

    // A ray along the unit direction. One that starts inside hits at once: distance
    // 0, at the origin, normal -direction.
    virtual bool Raycast(const Vector2& origin, const Vector2& direction, float maxDistance, RaycastHit2D& hit) = 0;

    // Every 2D collider that is on, in the order they came on.
    static const std::vector<Collider2D*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
