// The sphere stamp colours exactly the texels whose surface point lies within its
// radius, wherever the painted object stands.
#include <gtest/gtest.h>

#include <cmath>

#include "PaintFixture.h"
#include "engine/paint/PaintSphere.h"

using namespace engine;
using engine::test::Changed;
using engine::test::kWhite;

namespace {

// Shares one check between the cover and quad tests: it works out from the distance alone what
// each texel should be and compares that with the painted layer.
class PaintSphereTest : public engine::test::PaintFixture {
protected:
    // The texels a brute-force pass over the whole map expects the sphere to paint;
    // texels within a hair of the radius are left out of the comparison.
    void ExpectExactlyTheTexelsWithin(PaintableTexture& target, const Vector3& center, float radius,
                                      const Color32& color) {
        // Surface texels and pixels share one index, so entry i of both is the same texel.
        const auto& texels = target.Surface()->Texels();
        const auto& pixels = target.BasePixels();
        int inside = 0;
        for (size_t i = 0; i < texels.size(); ++i) {
            // No part of the mesh maps to an empty texel, so it has no point to measure and must
            // stay white. A failed ASSERT leaves this helper only, not the test that called it.
            if (texels[i].Empty()) {
                ASSERT_EQ(pixels[i], kWhite);
                continue;
            }
            // Measured in world space, so the object's position, turn and scale are already in the
            // distance.
            float distance = (WorldPoint(target, i) - center).Magnitude();
            // Rounding may put such a texel on either side of the radius.
            if (std::fabs(distance - radius) < 1e-5f) continue;
            bool expected = distance < radius;
            inside += expected;
            ASSERT_EQ(pixels[i], expected ? color : kWhite) << "texel " << i << " at distance " << distance;
        }
        // Without this, a stamp that missed the object would pass with every texel white.
        EXPECT_GT(inside, 0);
    }
};

// One way to set up the cover and where to stamp it. The hit is in the cover's own space, but the
// radius is in world units and isn't scaled with the object.
struct Placement {
    const char* name;
    Vector3 position, euler, scale;
    Vector3 localHit;  // on the cover, in its own space
    float radius;
};

// The cover is 1.4 x 0.1 x 2, so its top is at y = 0.05 and its sides are at x = 0.7 and z = 1. In
// the stretched case a world radius of 0.15 reaches 0.15 / 2 = 0.075 along the cover's own x but
// 0.15 / 0.5 = 0.3 along its z.
const Placement kPlacements[] = {
    {"middle of the top", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0.1f, 0.05f, 0.2f}, 0.08f},
    {"over the rounded edge", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0.7f, 0.04f, -0.3f}, 0.08f},
    {"a corner, wide", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0.69f, 0.0f, 0.99f}, 0.2f},
    {"turned and moved", {1, 2, -3}, {-90, 30, 15}, {1, 1, 1}, {-0.3f, 0.05f, 0.5f}, 0.1f},
    {"stretched", {0, 0, 0}, {10, 0, 0}, {2, 1, 0.5f}, {0.2f, 0.05f, -0.6f}, 0.15f},
};

}  // namespace

TEST_F(PaintSphereTest, ColoursExactlyTheTexelsWithinTheRadiusOnACover) {
    auto cover = Cover();
    for (const auto& p : kPlacements) {
        SCOPED_TRACE(p.name);
        // A new world per placement, so that no cover or paint from an earlier one is present;
        // only the mesh is shared.
        World fresh;
        GameObject& go = fresh.CreateGameObject("Cover");
        go.transform().SetPosition(p.position);
        go.transform().SetEulerAngles(p.euler);
        go.transform().SetLocalScale(p.scale);
        auto& target = go.AddComponent<PaintableTexture>();
        target.width = target.height = 256;
        target.mesh = cover;

        PaintSphere sphere;
        sphere.color = Color::red;
        sphere.radius = p.radius;
        Vector3 hit = go.transform().TransformPoint(p.localHit);
        sphere.Paint(target, hit, Quaternion::identity, false);
        ExpectExactlyTheTexelsWithin(target, hit, p.radius, Color::red.ToRGBA8());
    }
}

TEST_F(PaintSphereTest, ColoursExactlyTheTexelsWithinTheRadiusOnAQuad) {
    auto& target = Paintable("Quad", Quad(1.0f), 64, {0, 0, 2}, {0, 0, 30});
    PaintSphere sphere;
    sphere.color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    sphere.radius = 0.2f;
    // The quad ends at 0.5 in its own space and the sphere reaches to 0.6, so part of the stamp
    // hangs over the edge.
    Vector3 hit = target.transform().TransformPoint({0.4f, -0.1f, 0});  // near the edge
    sphere.Paint(target, hit, Quaternion::identity, false);
    ExpectExactlyTheTexelsWithin(target, hit, 0.2f, sphere.color.ToRGBA8());
}

TEST_F(PaintSphereTest, AHalfStrengthColourMixesWithWhatIsThere) {
    auto& target = Paintable("Quad", Quad(), 16);
    PaintSphere sphere;
    sphere.color = Color(0, 0, 0, 0.5f);
    sphere.radius = 0.3f;
    sphere.Paint(target, Vector3::zero, Quaternion::identity, false);
    // Row 8, column 8 has its centre at (0.0625, 0.0625), well inside the radius. Half of white is
    // 127.5, hence the leeway of 1; alpha stays full.
    Color32 middle = target.BasePixels()[8 * 16 + 8];
    EXPECT_NEAR(middle.r, 127, 1);
    EXPECT_EQ(middle.a, 255);
}

TEST_F(PaintSphereTest, PaintingEverythingInReachLeavesFarTexturesAlone) {
    auto& near = Paintable("Near", Quad(), 32, {0, 0, 0});
    auto& far = Paintable("Far", Quad(), 32, {10, 0, 0});
    // Only 0.01 from the near quad, so distance can't explain why it stays white: being disabled
    // must.
    auto& off = Paintable("Off", Quad(), 32, {0, 0, 0.01f});
    off.SetEnabled(false);
    PaintSphere sphere;
    sphere.color = Color::green;
    // No target is named here: the stamp finds the paintable textures in reach by itself.
    sphere.Paint({0.2f, 0.2f, 0}, Quaternion::identity, false);
    EXPECT_FALSE(Changed(std::vector<Color32>(32 * 32, kWhite), near.BasePixels()).empty());
    EXPECT_TRUE(Changed(std::vector<Color32>(32 * 32, kWhite), far.BasePixels()).empty());
    EXPECT_TRUE(Changed(std::vector<Color32>(32 * 32, kWhite), off.BasePixels()).empty());
}

TEST_F(PaintSphereTest, AReplacedMeshIsPaintedThroughItsOwnSurface) {
    auto& target = Paintable("Sheet", Quad(2.0f), 32);
    PaintSphere sphere;
    sphere.radius = 0.05f;
    // Column 24 has its centre at 24.5 / 32 = 0.766 of the width, which is 0.531 on a quad from -1
    // to 1, so a sphere of 0.05 at 0.53 covers it.
    const size_t texel = 24 * 32 + 24;  // uv (0.77, 0.77)
    sphere.color = Color::red;
    sphere.Paint(target, {0.53f, 0.53f, 0}, Quaternion::identity, false);
    ASSERT_EQ(target.BasePixels()[texel], Color::red.ToRGBA8());
    // The same texel shows (0.27, 0.27) of a 1 x 1 quad.
    target.mesh = Quad(1.0f);
    sphere.color = Color::blue;
    // On the first mesh this texel lay at 0.531, far outside 0.05 of this hit, so a surface kept
    // from that mesh would leave it red.
    sphere.Paint(target, {0.265f, 0.265f, 0}, Quaternion::identity, false);
    EXPECT_EQ(target.BasePixels()[texel], Color::blue.ToRGBA8());
}
