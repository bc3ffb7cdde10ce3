/*
 * Casts a 2D ray by scanning the active 2D colliders one by one, filtering by layer and trigger
 * flag.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                LayerMask layerMask) {
    RaycastHit2D best;
    Vector2 unit = Vector2::Normalize(direction);
    if (unit == Vector2::zero) return best;
    for (Collider2D* collider : Collider2D::Active()) {
        if (!layerMask.Contains(collider->gameObject().layer)) continue;
        if (collider->isTrigger && !queriesHitTriggers) continue;
        RaycastHit2D hit;
        if (!collider->Raycast(origin, unit, distance, hit)) continue;
        // On equal distances the collider earlier in the active list wins, because a later one
        // must be strictly nearer.
        if (best && hit.distance >= best.distance) continue;
        best = hit;
    }
    return best;
}

}  // namespace engine
