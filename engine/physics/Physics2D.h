#pragma once
// 2D queries over the 2D colliders that are on. Triggers are hit unless
// queriesHitTriggers is false.
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"

namespace engine::Physics2D {

inline bool queriesHitTriggers = true;

// The nearest hit; an empty hit (false) when nothing lies along the ray.
RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::Infinity,
                     LayerMask layerMask = LayerMask::DefaultRaycastLayers());

}  // namespace engine::Physics2D
