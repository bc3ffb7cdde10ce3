// Physics::Step moves free bodies by gravity and velocity and leaves kinematic ones.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using engine::test::ExpectNear;

namespace {
// The tests place objects, set fields on their Rigidbody, advance time with Physics::Step and
// compare the transforms with values worked out by hand.
class RigidbodyTest : public engine::test::PhysicsFixture {};
}  // namespace

TEST_F(RigidbodyTest, AFreeBodyFallsAndTurns) {
    GameObject& piece = Object("Piece", {0, 1, 0});
    auto& body = piece.AddComponent<Rigidbody>();
    body.velocity = {2, 3, 0};
    body.angularVelocity = {0, Mathf::PI, 0};  // half a turn per second about y
    Physics::Step(0.5f);
    ExpectNear(body.velocity, {2, 3 - 9.81f * 0.5f, 0});
    // The move uses the velocity after gravity: y is 1 - 1.905 * 0.5 = 0.0475, where the starting
    // velocity of 3 would give 2.5.
    ExpectNear(piece.transform().Position(), Vector3(0, 1, 0) + body.velocity * 0.5f);
    ExpectNear(piece.transform().Rotation() * Vector3::forward, Vector3::right);
}

TEST_F(RigidbodyTest, KinematicSwitchedOffAndWeightlessBodies) {
    GameObject& held = Object("Held", {0, 1, 0});
    auto& kinematic = held.AddComponent<Rigidbody>();
    kinematic.isKinematic = true;
    kinematic.velocity = {1, 0, 0};

    GameObject& off = Object("Off", {0, 1, 0});
    off.AddComponent<Rigidbody>().SetEnabled(false);

    GameObject& floating = Object("Floating", {0, 1, 0});
    auto& weightless = floating.AddComponent<Rigidbody>();
    weightless.useGravity = false;
    weightless.velocity = {0, 0, 1};

    // One full second makes a wrongly applied velocity or gravity show clearly.
    Physics::Step(1.0f);
    ExpectNear(held.transform().Position(), {0, 1, 0});
    ExpectNear(off.transform().Position(), {0, 1, 0});
    ExpectNear(floating.transform().Position(), {0, 1, 1});

    // The velocity set while kinematic must survive the earlier step, since nothing sets it again;
    // x alone is checked because gravity now acts too.
    kinematic.isKinematic = false;
    Physics::Step(0.1f);
    EXPECT_GT(held.transform().Position().x, 0.0f);
}
