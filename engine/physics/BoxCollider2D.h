#pragma once
// A rectangle in its object's local XY plane: offset and size.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
public:
    Vector2 offset = Vector2::zero;
    Vector2 size = Vector2::one;

    bool Raycast(const Vector2& origin, const Vector2& direction, float maxDistance, RaycastHit2D& hit) override;
};

}  // namespace engine
