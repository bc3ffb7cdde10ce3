#pragma once
// The little character of the hub. It walks on the floor (y = -6.25) at a steady
// speed, facing where it goes; its animator's bool "Walk" is true while it walks.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace bindery {

class Character : public engine::Behaviour<Character> {
public:
    static constexpr float FloorY = -6.25f;
    static constexpr const char* WalkParameter = "Walk";

    engine::Ref<engine::Animator> animator;  // found among its children when it wakes
    float speed = 2.0f;                      // world units a second

    // From `from` (put on the floor at once) to `to`, without turning.
    void Move(const engine::Vector3& from, const engine::Vector3& to);
    // Turns to `to` and walks there.
    void Move(const engine::Vector3& to);
    // After `delay` seconds turns to `to` and walks there; at the end runs complete,
    // then stops walking.
    void Move(const engine::Vector3& to, float delay, std::function<void()> complete);

    void Refs(engine::RefVisitor& visit) override { visit(animator); }

protected:
    void Awake() override;

private:
    static engine::Vector3 OnFloor(const engine::Vector3& p) { return {p.x, FloorY, p.z}; }
    void SetWalk(bool walking);
    void Face(const engine::Vector3& target);
    engine::TweenHandle Walk(const engine::Vector3& target);
};

}  // namespace bindery
