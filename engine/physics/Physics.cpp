/*
 * Runs scene queries by going through the active colliders one by one, and advances rigid bodies
 * in Step. Selected filters by layer and trigger rule before any shape is tested. Raycast keeps
 * just the nearest hit, while RaycastAll and SphereCastAll hand their cast to CollectHits, which
 * gathers and sorts.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// A solid collider passes on its layer alone. Only a trigger depends on the query's setting, with
// UseGlobal falling through to queriesHitTriggers.
bool Selected(const Collider& collider, LayerMask layerMask, QueryTriggerInteraction triggers) {
    if (!layerMask.Contains(collider.gameObject().layer)) return false;
    if (!collider.isTrigger) return true;
    switch (triggers) {
        case QueryTriggerInteraction::Ignore: return false;
        case QueryTriggerInteraction::Collide: return true;
        case QueryTriggerInteraction::UseGlobal: break;
    }
    return Physics::queriesHitTriggers;
}

template <class Cast>
std::vector<RaycastHit> CollectHits(LayerMask layerMask, QueryTriggerInteraction triggers, Cast&& cast) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::Active()) {
        if (!Selected(*collider, layerMask, triggers)) continue;
        RaycastHit hit;
        if (cast(*collider, hit)) hits.push_back(hit);
    }
    // A stable sort keeps hits at equal distance in the order their colliders came on.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    bool found = false;
    for (Collider* collider : Collider::Active()) {
        if (!Selected(*collider, layerMask, triggers)) continue;
        RaycastHit candidate;
        // Each hit shortens the ray for later colliders. After a hit at 4 the next cast is limited
        // to 4, and a result of exactly 4 is dropped, so the earlier collider wins a tie.
        float limit = found ? hit.distance : maxDistance;
        if (!collider->Raycast(ray, limit, candidate)) continue;
        if (found && candidate.distance >= hit.distance) continue;
        hit = candidate;
        found = true;
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    return CollectHits(layerMask, triggers, [&](Collider& collider, RaycastHit& hit) {
        return collider.Raycast(ray, maxDistance, hit);
    });
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, LayerMask layerMask,
                                               QueryTriggerInteraction triggers) {
    // The colliders take a unit direction; with a longer one, distances would no longer be world
    // units.
    Vector3 unit = direction.Normalized();
    // Without a direction the sphere does not move: only what it touches where it is.
    float length = unit == Vector3::zero ? 0.0f : maxDistance;
    return CollectHits(layerMask, triggers, [&](Collider& collider, RaycastHit& hit) {
        return collider.SphereCast(origin, radius, unit, length, hit);
    });
}

void Physics::Step(float deltaTime) {
    for (Rigidbody* body : Rigidbody::Active()) {
        if (body->isKinematic) continue;
        // Velocity changes before position, so this step's gravity already moves the body. From
        // rest with deltaTime 0.1, velocity.y becomes -0.981 and the body drops 0.0981.
        if (body->useGravity) body->velocity += gravity * deltaTime;
        Transform& t = body->transform();
        t.SetPosition(t.Position() + body->velocity * deltaTime);
        float speed = body->angularVelocity.Magnitude();
        // The vector's length is the turning rate in radians per second and its direction the
        // axis, which a zero vector lacks. Normalising the product keeps rounding errors from
        // building up over many steps.
        if (speed > 0.0f) {
            Quaternion turn = Quaternion::AngleAxis(speed * deltaTime * Mathf::Rad2Deg, body->angularVelocity / speed);
            t.SetRotation((turn * t.Rotation()).Normalized());
        }
    }
}

}  // namespace engine
