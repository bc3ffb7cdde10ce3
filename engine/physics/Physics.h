#pragma once
// 3D scene queries over the colliders that are on, and the rigid-body step.
//
// Layer masks pick colliders by their object's layer. Trigger colliders are hit by
// every query unless the query says QueryTriggerInteraction::Ignore (or says
// UseGlobal while queriesHitTriggers is false). Ray directions are normalised; all
// distances are world units along them.
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

namespace Physics {

inline Vector3 gravity{0.0f, -9.81f, 0.0f};
// What UseGlobal means for triggers.
inline bool queriesHitTriggers = true;

// The nearest hit within maxDistance. A collider that the ray starts inside is not hit.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
             LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// One hit per collider the ray meets, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                   LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// One hit per collider that a sphere of the radius touches anywhere on its way from
// origin to origin + direction * maxDistance, nearest first. Colliders it touches at
// the start are included (distance 0, normal -direction). Boxes are tested exactly.
std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                      float maxDistance = Mathf::Infinity,
                                      LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Moves every non-kinematic rigid body that is on: gravity into its velocity, then its
// velocity and angular velocity into its pose. The frame loop calls it once a frame.
void Step(float deltaTime);

}  // namespace Physics

}  // namespace engine
