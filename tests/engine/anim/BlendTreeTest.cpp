// The 2D blend that tilts the spray brush by "X" and "Y".
#include <gtest/gtest.h>

#include <numeric>

#include "AnimatorFixture.h"
#include "engine/anim/BlendTree2D.h"

using namespace engine;
using namespace engine::test;

namespace {

// Checks BlendTree2D on two levels: the bare weights it gives each child for a point, and the
// rotation that an animator shows when a blend state reads that point from two parameters. The
// weight tests use two layouts, four corners and a centre with four arms, whose children have no
// clip because only their positions matter. Weights come back in the order the children were
// added, so the order of the Add calls is part of the expected values.
BlendTree2D Corners() {
    BlendTree2D tree("X", "Y");
    tree.Add({-1, -1}, nullptr).Add({1, -1}, nullptr).Add({-1, 1}, nullptr).Add({1, 1}, nullptr);
    return tree;
}

// Child 0 is the centre, followed by right, left, up and down.
BlendTree2D Diamond() {
    BlendTree2D tree("X", "Y");
    tree.Add({0, 0}, nullptr).Add({1, 0}, nullptr).Add({-1, 0}, nullptr).Add({0, 1}, nullptr).Add({0, -1}, nullptr);
    return tree;
}

// The layout name selects one of the two trees above; expected holds one weight per child, in Add
// order.
struct WeightCase {
    const char* layout;
    Vector2 point;
    std::vector<float> expected;
};

}  // namespace

TEST(BlendTreeTest, WeightsAtCornersCentreAndBetween) {
    const WeightCase cases[] = {
        {"corners", {-1, -1}, {1, 0, 0, 0}},
        {"corners", {1, 1}, {0, 0, 0, 1}},
        {"corners", {0, 0}, {0.25f, 0.25f, 0.25f, 0.25f}},
        {"corners", {0, -1}, {0.5f, 0.5f, 0, 0}},
        {"diamond", {0, 0}, {1, 0, 0, 0, 0}},
        {"diamond", {1, 0}, {0, 1, 0, 0, 0}},
        {"diamond", {0.5f, 0}, {0.5f, 0.5f, 0, 0, 0}},
        {"diamond", {0, -3}, {0, 0, 0, 0, 1}},  // far outside: the nearest clip only
    };
    // Shared by all cases on purpose: the layouts have 4 and 5 children, so the size check also
    // proves that Weights fits the vector to the tree and leaves nothing from the case before.
    std::vector<float> weights;
    for (const WeightCase& test : cases) {
        const BlendTree2D tree = std::string(test.layout) == "corners" ? Corners() : Diamond();
        tree.Weights(test.point, weights);
        ASSERT_EQ(weights.size(), test.expected.size());
        for (size_t i = 0; i < weights.size(); ++i)
            EXPECT_NEAR(weights[i], test.expected[i], 1e-5f)
                << test.layout << " at (" << test.point.x << ", " << test.point.y << ") child " << i;
    }
}

// The grid reaches to 2 while the arms end at 1, so it covers points inside, on the edge and
// outside the layout. The step of 0.25 is exact in binary, so the loops do hit the children's own
// positions.
TEST(BlendTreeTest, WeightsAlwaysSumToOne) {
    const BlendTree2D tree = Diamond();
    std::vector<float> weights;
    for (float x = -2.0f; x <= 2.0f; x += 0.25f)
        for (float y = -2.0f; y <= 2.0f; y += 0.25f) {
            tree.Weights({x, y}, weights);
            EXPECT_NEAR(std::accumulate(weights.begin(), weights.end(), 0.0f), 1.0f, 1e-5f) << x << ", " << y;
            // The sum alone would accept a negative weight balanced by one above 1.
            for (float w : weights) EXPECT_GE(w, 0.0f);
        }
}

class BlendStateTest : public AnimatorFixture {};

TEST_F(BlendStateTest, BrushTiltFollowsTheParameters) {
    // One key at time 0 makes a constant pose, so the result depends on the parameters and not on
    // the clip's time.
    auto pose = [](const char* name, Vector3 euler) {
        auto clip = std::make_shared<AnimationClip>(name);
        clip->Rotation("", {{0.0f, euler}});
        return clip;
    };
    BlendTree2D tilt("X", "Y");
    tilt.Add({0, 0}, pose("Upright", {0, 0, 0}))
        .Add({1, 0}, pose("Right", {0, 0, -20}))
        .Add({-1, 0}, pose("Left", {0, 0, 20}))
        .Add({0, 1}, pose("Forward", {20, 0, 0}))
        .Add({0, -1}, pose("Back", {-20, 0, 0}));
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("X").AddFloat("Y");
    c->AddBlendState("Tilt", tilt);
    Animator& animator = Attach(c);

    // Both parameters start at 0, which is the position of Upright, so that pose has the full
    // weight.
    Frames(1);
    EXPECT_EQ(rig.transform().LocalRotation(), Quaternion::identity);
    animator.SetFloat("X", 1.0f);
    Frames(1);
    EXPECT_EQ(rig.transform().LocalRotation(), Quaternion::Euler(0, 0, -20));
    // X goes back first, or the point would be (1, -0.5). At (0, -0.5) Upright and Back share the
    // weight equally, and half of -20 degrees is -10. The angle between the rotations is compared
    // because blending leaves a small rounding error.
    animator.SetFloat("X", 0.0f);
    animator.SetFloat("Y", -0.5f);
    Frames(1);
    EXPECT_NEAR(Quaternion::Angle(rig.transform().LocalRotation(), Quaternion::Euler(-10, 0, 0)), 0.0f, 0.05f);
}
