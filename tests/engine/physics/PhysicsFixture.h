/*
 * Gives each physics test a world of its own and places colliders in it with one call. Box builds
 * on Object, which creates the object and sets its position, turn and scale relative to an
 * optional parent. The world is a fixture member, so the returned references must not be kept
 * beyond the test. ExpectNear compares two vectors axis by axis, not by their distance.
 */
#pragma once
// A world with helpers that place colliders the way scene builders do.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

class PhysicsFixture : public ::testing::Test {
protected:
    GameObject& Object(const char* name, const Vector3& position, const Vector3& euler = Vector3::zero,
                       const Vector3& scale = Vector3::one, Ref<Transform> parent = {}) {
        GameObject& go = world.CreateGameObject(name, parent);
        go.transform().SetLocalPosition(position);
        go.transform().SetLocalEulerAngles(euler);
        go.transform().SetLocalScale(scale);
        return go;
    }
    BoxCollider& Box(const char* name, const Vector3& position, const Vector3& euler = Vector3::zero,
                     const Vector3& scale = Vector3::one, int layer = 0) {
        GameObject& go = Object(name, position, euler, scale);
        go.layer = layer;
        return go.AddComponent<BoxCollider>();
    }

    World world;
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::test
