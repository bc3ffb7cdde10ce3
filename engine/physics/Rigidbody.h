#pragma once
// A body that Physics::Step moves by its velocity while it is not kinematic. There is
// no collision response: the game only throws cut-off pieces away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody : public Behaviour<Rigidbody> {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody&) = default;
    ~Rigidbody() override;

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;
    Vector3 velocity;         // world units per second
    Vector3 angularVelocity;  // world axis times radians per second

    // Every rigid body that is on, in the order they came on.
    static const std::vector<Rigidbody*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
