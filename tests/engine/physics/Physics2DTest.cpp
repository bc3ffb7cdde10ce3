// 2D ray casts, as the force bar's handle looks down at the zone under it.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

class Physics2DTest : public ::testing::Test {
protected:
    // The angle turns the box about z, in degrees. The world owns the object, so the reference is
    // good only within the test.
    BoxCollider2D& Zone(const char* name, const Vector3& position, const Vector2& size, float angle = 0.0f,
                        int layer = 0) {
        GameObject& go = world.CreateGameObject(name);
        go.layer = layer;
        go.transform().SetPosition(position);
        go.transform().SetEulerAngles({0, 0, angle});
        auto& box = go.AddComponent<BoxCollider2D>();
        box.size = size;
        return box;
    }
    World world;
};

}  // namespace

TEST_F(Physics2DTest, ARayDownFindsTheZoneUnderIt) {
    auto& fail = Zone("Fail", {-2, 0, 5}, {2, 1});
    auto& good = Zone("Good", {0, 0, -3}, {2, 1});  // z plays no part
    Zone("Perfect", {2, 0, 0}, {2, 1});

    RaycastHit2D hit = Physics2D::Raycast({0.5f, 4}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), &good);
    // The zone is 1 high and centred at y = 0, so its top edge is at 0.5 and the ray travels 4 -
    // 0.5 = 3.5. The last check below stops at 3 and so falls short.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    EXPECT_EQ(hit.point, Vector2(0.5f, 0.5f));
    EXPECT_EQ(hit.normal, Vector2(0, 1));
    EXPECT_EQ(Physics2D::Raycast({-2.5f, 4}, {0, -1}).collider.Get(), &fail);
    EXPECT_FALSE(Physics2D::Raycast({5, 4}, {0, -1}));
    EXPECT_FALSE(Physics2D::Raycast({0.5f, 4}, {0, -1}, 3.0f));
}

TEST_F(Physics2DTest, TurnedAndScaledBoxes) {
    auto& box = Zone("Diamond", {0, 0, 0}, {1, 1}, 45.0f);
    // The scale doubles the offset to (1, 1), which is sqrt(2) long, and the turn of 45 degrees
    // swings it onto the y axis. The sides become 2 long.
    box.transform().SetLocalScale({2, 2, 1});
    box.offset = {0.5f, 0.5f};  // scaled and turned, the centre lands at (0, sqrt(2))
    RaycastHit2D hit = Physics2D::Raycast({0, 5}, {0, -1});
    ASSERT_TRUE(hit);
    // The top corner of a diamond with half-diagonal sqrt(2).
    EXPECT_NEAR(hit.distance, 5.0f - 2.0f * std::sqrt(2.0f), 1e-4f);
    // The diamond reaches sqrt(2), about 1.41, to either side of x = 0, so a ray at 1.5 passes it.
    EXPECT_FALSE(Physics2D::Raycast({1.5f, 5}, {0, -1}));
}

// Unlike a 3D box, which a ray from inside does not hit, a 2D box answers at once with distance 0
// and the origin as the point.
TEST_F(Physics2DTest, ARayStartingInsideHitsAtItsOrigin) {
    auto& box = Zone("Zone", {0, 0, 0}, {2, 2});
    RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.3f}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), &box);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Vector2(0.2f, 0.3f));
}

TEST_F(Physics2DTest, MasksAndSwitchedOffCollidersAreRespected) {
    Zone("Near", {0, 0, 0}, {2, 1}, 0.0f, 8);
    auto& far = Zone("Far", {0, -3, 0}, {2, 1}, 0.0f, 9);
    // Near lies in front of Far on the ray, so finding Far shows that the mask drops colliders
    // before the nearest is chosen.
    EXPECT_EQ(Physics2D::Raycast({0, 4}, {0, -1}, Mathf::Infinity, LayerMask::Layer(9)).collider.Get(), &far);
    far.SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 4}, {0, -1}, Mathf::Infinity, LayerMask::Layer(9)));
}
