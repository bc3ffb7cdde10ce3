/*
 * Checks a transform hierarchy in a bare World: poses composed through a rotated and scaled
 * parent, the refusal of a parent loop, and the order of siblings. Each test builds its own
 * objects, changes them through their transforms and reads the outcome straight back, without
 * running a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

TEST(TransformTest, WorldAndLocalThroughAParentChain) {
    World world;
    auto& parent = world.CreateGameObject("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = world.CreateGameObject("Child", Ref<Transform>(parent.transform()));
    child.transform().SetLocalPosition({0, 0, 1});
    // Euler(0,90,0) turns forward into +X; scale 2 doubles the offset.
    EXPECT_EQ(child.transform().Position(), Vector3(12, 0, 0));
    EXPECT_EQ(child.transform().Forward(), Vector3(1, 0, 0));
    EXPECT_EQ(child.transform().InverseTransformPoint({12, 0, 0}), Vector3(0, 0, 0));

    // A world position is turned back into the parent's space: the offset (0, 4, 0) is unchanged
    // by the turn about Y, and scale 2 halves it to (0, 2, 0).
    child.transform().SetPosition({10, 4, 0});
    EXPECT_EQ(child.transform().LocalPosition(), Vector3(0, 2, 0));

    // Re-parenting to the root keeps the world pose.
    child.transform().SetParent({}, true);
    EXPECT_EQ(child.transform().Position(), Vector3(10, 4, 0));
    EXPECT_EQ(child.transform().LossyScale(), Vector3(2, 2, 2));
}

TEST(TransformTest, CannotParentToOwnDescendant) {
    World world;
    auto& a = world.CreateGameObject("A");
    auto& b = world.CreateGameObject("B", Ref<Transform>(a.transform()));
    // This would close a loop, so the call must leave both links as they were.
    a.transform().SetParent(Ref<Transform>(b.transform()));
    EXPECT_FALSE(a.transform().Parent());
    EXPECT_EQ(b.transform().Parent().Get(), &a.transform());
}

TEST(TransformTest, SiblingOrder) {
    World world;
    auto& root = world.CreateGameObject("Root");
    Ref<Transform> r(root.transform());
    auto& x = world.CreateGameObject("X", r);
    world.CreateGameObject("Y", r);
    // X starts at index 0 and Y at 1; moving X to the end shifts Y down to 0.
    x.transform().SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(0)->gameObject().Name(), "Y");
    EXPECT_EQ(x.transform().GetSiblingIndex(), 1);
}
