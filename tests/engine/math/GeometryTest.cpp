/*
 * Checks the ray, plane, box and rectangle types against values worked out by hand. The plane and
 * box tests share one pattern: a table of rays with the expected hit and distance, run against one
 * fixed shape. Hits exactly on an edge or face are included, since that is where an open and a
 * closed boundary differ.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

// The direction is scaled to length 1, so GetPoint counts in world units: 2 along gives z = 2, not
// 10.
TEST(Ray, DirectionIsNormalised) {
    const Ray ray({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(ray.direction, Vector3::forward);
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 0, 2));
}

TEST(Plane, RaycastSideAndClosestPoint) {
    const Plane floor(Vector3::up, Vector3(0, 1, 0));  // y = 1
    struct Case { Ray ray; bool hit; float enter; };
    const Case cases[] = {
        {Ray({0, 5, 0}, Vector3::down), true, 4.0f},
        {Ray({0, 5, 0}, Vector3::up), false, -4.0f},
        {Ray({0, 5, 0}, Vector3::right), false, 0.0f},
        {Ray({0, -1, 0}, Vector3(0, 1, 1)), true, 2.0f * std::sqrt(2.0f)},
    };
    // The distance is checked on misses as well: negative when the plane lies behind the ray, 0
    // when the ray runs parallel. Starting at 99 shows that it was written. In the last case the
    // ray climbs 2 units at 45 degrees, so it travels 2 * sqrt(2).
    for (const Case& c : cases) {
        float enter = 99;
        EXPECT_EQ(floor.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
    EXPECT_TRUE(floor.GetSide({0, 2, 0}));
    EXPECT_FALSE(floor.GetSide({0, 0, 0}));
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({3, 4, 5}), 3.0f);
    EXPECT_EQ(floor.ClosestPointOnPlane({3, 4, 5}), Vector3(3, 1, 5));
    // The order of the three points decides which way the normal faces: X cross Z is down here,
    // and swapping two points would turn it up.
    EXPECT_EQ(Plane({0, 0, 0}, {1, 0, 0}, {0, 0, 1}).normal, Vector3::down);
}

// The second argument is the full size, so size 2 reaches 1 each way from the centre.
TEST(Bounds, ContainsEncapsulatesIntersects) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(1, 1, 1));
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // Growing to x = 3 leaves the far side at -1, so the centre moves to (-1 + 3) / 2 = 1.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(b.Intersects(Bounds({4.5f, 0, 0}, {2, 2, 2})));
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.Max(), Vector3(3, 5.5f, 1));
}

TEST(Bounds, IntersectRay) {
    const Bounds box({0, 0, 5}, {2, 2, 2});
    struct Case { Ray ray; bool hit; float distance; };
    const Case cases[] = {
        {Ray({0, 0, 0}, Vector3::forward), true, 4.0f},
        {Ray({0, 0, 5}, Vector3::forward), true, 0.0f},  // from inside
        {Ray({0, 0, 0}, Vector3::back), false, 0.0f},
        {Ray({0, 2, 0}, Vector3::forward), false, 0.0f},
        {Ray({-5, 0, 5}, Vector3::right), true, 4.0f},
        {Ray({0, 0, 0}, Vector3(0, 1, 4)), true, 4.0f * std::sqrt(17.0f) / 4.0f},
    };
    // The box spans z from 4 to 6, so the first ray enters at 4. The last ray rises 1 for every 4
    // forward and meets the front face just at its top edge, sqrt(17) away. The distance is
    // compared only for hits.
    for (const Case& c : cases) {
        float distance = -1;
        ASSERT_EQ(box.IntersectRay(c.ray, distance), c.hit);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
}

// The arguments are x, y, width and height, so this one ends at (5, 8). The minimum edges belong
// to it and the maximum edges do not, so rectangles side by side never both contain a point, and
// merely touching does not count as overlapping.
TEST(Rect, ContainsIsHalfOpen) {
    const Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.Center(), Vector2(3, 5));
    EXPECT_EQ(r.Min(), Vector2(1, 2));
    EXPECT_EQ(r.Max(), Vector2(5, 8));
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_TRUE(r.Contains({4.9f, 7.9f}));
    EXPECT_FALSE(r.Contains({5, 3}));
    EXPECT_FALSE(r.Contains({0.9f, 3}));
    EXPECT_TRUE(r.Overlaps(Rect(4, 7, 3, 3)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
}

}  // namespace
}  // namespace engine
