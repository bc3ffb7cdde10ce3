// Ray casts against boxes and spheres: placement, masks, distance, triggers and
// which colliders take part.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

using namespace engine;
using engine::test::ExpectNear;

namespace {

class RaycastTest : public engine::test::PhysicsFixture {};

// One box placement and one ray with its expected answer. The distance is in world units, because
// the ray's frame is turned with the box but not scaled with it.
struct PlacedBoxCase {
    const char* name;
    Vector3 euler, scale;
    Vector3 localOrigin, localDirection;  // in the box's unscaled frame
    float distance;
    Vector3 localNormal;
};

// The box sits at (1, 2, 5); origins and directions are given in its turned frame, so
// the expected answers read off the scaled half-sizes.
const PlacedBoxCase kPlacedBoxCases[] = {
    {"plain", {0, 0, 0}, {1, 1, 1}, {0.1f, 0.2f, -3}, {0, 0, 1}, 2.5f, {0, 0, -1}},
    {"scaled along the ray", {0, 0, 0}, {1, 1, 4}, {0.1f, 0.2f, -3}, {0, 0, 1}, 1.0f, {0, 0, -1}},
    {"turned about y", {0, 30, 0}, {1, 1, 2}, {0.1f, 0.2f, -3}, {0, 0, 1}, 2.0f, {0, 0, -1}},
    {"turned and scaled sideways", {20, 45, 10}, {3, 1, 1}, {-4, 0.1f, 0.3f}, {1, 0, 0}, 2.5f, {-1, 0, 0}},
    {"from above", {0, 0, 90}, {1, 2, 1}, {0.3f, 4, 0.1f}, {0, -1, 0}, 3.0f, {0, 1, 0}},
};

}  // namespace

TEST_F(RaycastTest, HitsTurnedAndScaledBoxesOnTheirFaces) {
    for (const auto& c : kPlacedBoxCases) {
        SCOPED_TRACE(c.name);
        // A new world for each case leaves only one box for the ray to meet.
        World fresh;
        GameObject& go = fresh.CreateGameObject("Box");
        const Vector3 center(1, 2, 5);
        go.transform().SetPosition(center);
        go.transform().SetEulerAngles(c.euler);
        go.transform().SetLocalScale(c.scale);
        auto& box = go.AddComponent<BoxCollider>();
        Quaternion r = Quaternion::Euler(c.euler);
        // Only the rotation is applied, not the object's full transform, so the scale changes the
        // box but not the ray's start. In "scaled along the ray" the half-depth grows to 0.5 * 4 =
        // 2 and the ray from 3 away travels 1.
        Vector3 origin = center + r * c.localOrigin;
        float expected = c.distance;

        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray(origin, r * c.localDirection), hit));
        EXPECT_NEAR(hit.distance, expected, 1e-4f);
        ExpectNear(hit.point, origin + r * c.localDirection * expected);
        ExpectNear(hit.normal, r * c.localNormal);
        EXPECT_EQ(hit.collider.Get(), &box);
        EXPECT_EQ(hit.transform(), &go.transform());
        // A box has no triangles or texture coordinates, so the hit carries -1 and zero in those
        // fields.
        EXPECT_EQ(hit.triangleIndex, -1);
        EXPECT_EQ(hit.textureCoord, Vector2::zero);
    }
}

TEST_F(RaycastTest, ParentScaleAndRotationShapeTheBox) {
    GameObject& parent = Object("Parent", {0, 0, 10}, {0, 90, 0}, {2, 2, 2});
    GameObject& child = Object("Child", {0, 0, 1}, {0, 0, 0}, {1, 1, 1}, parent.transform());
    // The parent's scale turns the child's offset of 1 into 2, and its quarter turn lays local z
    // along world x. The box then spans x from 2 - 3 = -1 to 5, so a ray from -5 travels 4.
    child.AddComponent<BoxCollider>().size = {1, 1, 3};
    // The child sits at (2, 0, 10); its box is 6 long along world x.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({-5, 0, 10}, Vector3::right), hit));
    EXPECT_NEAR(hit.distance, 5.0f - 1.0f, 1e-4f);
    ExpectNear(hit.normal, Vector3::left);
}

TEST_F(RaycastTest, NearestHitWinsAndRaycastAllListsEveryColliderInOrder) {
    // The farther box is created first, so results in order of creation would fail the checks
    // below.
    auto& far = Box("Far", {0, 0, 9});
    auto& near = Box("Near", {0, 0, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit));
    EXPECT_EQ(hit.collider.Get(), &near);
    auto all = Physics::RaycastAll(Ray(Vector3::zero, Vector3::forward));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider.Get(), &near);
    EXPECT_EQ(all[1].collider.Get(), &far);
    EXPECT_NEAR(all[1].distance, 8.5f, 1e-4f);
}

TEST_F(RaycastTest, MaxDistanceIsInclusive) {
    // The near face is at 3.5 - 0.5 = 3, exactly the limit of the second query and just beyond
    // that of the first.
    Box("Box", {0, 0, 3.5f});
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), 2.99f));
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), 3.0f));
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward)));
}

TEST_F(RaycastTest, LayerMaskSelectsColliders) {
    Box("Near", {0, 0, 3}, {}, Vector3::one, 9);
    auto& far = Box("Far", {0, 0, 6}, {}, Vector3::one, 10);
    // This thin box is the nearest of the three, with its front at 1.5 - 0.05 = 1.45, so it would
    // win any query whose mask let it in.
    Box("Ignored", {0, 0, 1.5f}, {}, {1, 1, 0.1f}, Layers::IgnoreRaycast);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit, 100.0f, LayerMask::Layer(10)));
    EXPECT_EQ(hit.collider.Get(), &far);
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit, 100.0f, LayerMask::Layer(11)));
    // Without a mask the "Ignore Raycast" layer is left out.
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit));
    EXPECT_EQ(hit.transform()->gameObject().Name(), "Near");
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit, 100.0f, LayerMask::Everything()));
    EXPECT_EQ(hit.transform()->gameObject().Name(), "Ignored");
}

TEST_F(RaycastTest, OnlyCollidersThatAreOnTakePart) {
    auto& box = Box("Box", {0, 0, 3});
    Ray ray(Vector3::zero, Vector3::forward);
    // The collider's own switch and its object's active state are tested apart: either one being
    // off takes the collider out of queries, and turning it back on restores it.
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    box.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(ray));
    box.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    box.gameObject().SetActive(true);
    EXPECT_TRUE(Physics::Raycast(ray));
    Destroy(box.gameObject());
    // A frame runs between Destroy and the query, so the test only requires the collider to be
    // gone after that frame.
    world.Frame(1.0f / 60.0f);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(RaycastTest, ARayStartingInsideABoxDoesNotHitIt) {
    // The box reaches from -2 to 2 around the ray's origin. Its far side, where the ray leaves,
    // must not count as a hit, so the answer is the box beyond it.
    Box("Around", Vector3::zero, {}, {4, 4, 4});
    auto& beyond = Box("Beyond", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit));
    EXPECT_EQ(hit.collider.Get(), &beyond);
}

TEST_F(RaycastTest, TriggersAreHitUnlessTheQueryOrTheGlobalFlagSaysNo) {
    auto& trigger = Box("Trigger", {0, 0, 3});
    trigger.isTrigger = true;
    Ray ray(Vector3::zero, Vector3::forward);
    auto all = LayerMask::Everything();
    EXPECT_TRUE(Physics::Raycast(ray, 10.0f, all));
    EXPECT_FALSE(Physics::Raycast(ray, 10.0f, all, QueryTriggerInteraction::Ignore));
    // The flag is the default for queries that state no trigger choice; an explicit Collide
    // overrides it, as the next check but one shows. It is global state, so it has to be set back
    // to true at the end or later tests would miss triggers.
    Physics::queriesHitTriggers = false;
    EXPECT_FALSE(Physics::Raycast(ray, 10.0f, all));
    EXPECT_TRUE(Physics::Raycast(ray, 10.0f, all, QueryTriggerInteraction::Collide));
    Physics::queriesHitTriggers = true;
}

TEST_F(RaycastTest, SphereColliderScalesWithItsLargestAxis) {
    GameObject& go = Object("Ball", {0, 0, 10}, {0, 0, 0}, {1, 3, 2});
    go.AddComponent<SphereCollider>().radius = 0.5f;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit));
    // The largest scale, 3, gives a radius of 0.5 * 3 = 1.5 in all directions. Using the z scale
    // of 2 instead would put the hit at 9, not 8.5.
    EXPECT_NEAR(hit.distance, 10.0f - 1.5f, 1e-4f);
    ExpectNear(hit.normal, Vector3::back);
    // At a height of 1.6 the ray passes just above the radius of 1.5.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 1.6f, 0}, Vector3::forward)));
}
