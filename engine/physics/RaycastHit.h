#pragma once
// What a 3D ray cast or sphere sweep reports about one collider it met.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
    // Mesh colliders only (the index counts the triangles of every sub-mesh in
    // order); -1 and zero on other colliders.
    int triangleIndex = -1;
    Vector2 textureCoord;
    Vector3 barycentricCoordinate;

    // The hit collider's transform, or nullptr when it is gone.
    Transform* transform() const;
};

}  // namespace engine
