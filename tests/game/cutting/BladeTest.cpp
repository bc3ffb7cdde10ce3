// The blade and the paper: which taps cut, how K directions finish, what a cut does
// to the pieces and the strips, and the timings around it.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "tests/game/cutting/CutFixture.h"

namespace bindery::test {
namespace {

using engine::Vector3;

class BladeTest : public CutFixture {};

TEST_F(BladeTest, ArrivesThenTakesTapsOnlyWhenReadyAndNotOverTheUi) {
    Build(4, 2);
    Frames();
    EXPECT_EQ(Lamp(), engine::Color(0, 0, 0, 0));
    ExpectNear(body->LocalPosition(), {0, 0.5f, 0});
    TapFree();  // arriving
    Run(1.0f);
    TapFree();  // still arriving
    EXPECT_EQ(cuts, 0);
    Run(0.5f);
    ASSERT_TRUE(blade->canCut);
    EXPECT_EQ(perfects, 1);
    EXPECT_EQ(Lamp(), perfect);
    ExpectNear(body->LocalPosition(), {0, 0.2f, 0});

    TapOn(MenuAt);  // on the UI
    EXPECT_EQ(cuts, 0);
    EXPECT_FALSE(puff->IsPlaying()) << "no puff for a refused tap";
    TapFree();
    EXPECT_EQ(cuts, 1);
    EXPECT_TRUE(puff->IsPlaying());
    EXPECT_FALSE(blade->canCut);
    TapFree();  // while cutting
    EXPECT_EQ(cuts, 1);
    Run(0.5f);
    EXPECT_EQ(haptics, 1) << "one pulse however many sheets";
}

class Directions : public CutFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Directions, KTapsFinishTheCutWithOneOnCutAllAndTheBladeFadesOut) {
    const int k = GetParam();
    Build(k, 2);
    for (int tap = 0; tap < k; ++tap) {
        WaitReady();
        ASSERT_TRUE(blade->canCut) << "tap " << tap;
        EXPECT_EQ(cutAlls, 0);
        TapFree();
    }
    EXPECT_EQ(cuts, k);
    Run(0.5f);  // the last dip ends
    EXPECT_TRUE(blade->isDone);
    EXPECT_EQ(cutAlls, 1);
    EXPECT_TRUE(paper->isOutOfIndex);
    EXPECT_EQ(paper->currentDir, 0);
    Run(2.0f);
    EXPECT_FALSE(blade->canCut);
    EXPECT_EQ(Lamp().a, 0.0f);
    EXPECT_EQ(perfects, k) << "after the arrival and each tap but the last";
    TapFree();
    EXPECT_EQ(cuts, k);
    EXPECT_EQ(cutAlls, 1);
}

INSTANTIATE_TEST_SUITE_P(Blade, Directions, ::testing::Values(1, 2, 4));

TEST_F(BladeTest, ATapTrimsEverySheetAndThrowsTheStripsAwayToShrinkOut) {
    Build(4, 3);
    WaitReady();
    TapFree();
    Run(Delay + 2 * DelayStep + 2 * kFrame);  // the third slice has landed
    EXPECT_EQ(stack->ChildCount(), 3) << "the trimmed sheets stay in place";
    std::vector<engine::GameObject*> strips;
    for (const auto& object : world.ActiveScene().Objects())
        if (object->Name() == "Sheet (cut)") strips.push_back(object.get());
    ASSERT_EQ(strips.size(), 3u);
    for (engine::GameObject* strip : strips) {
        EXPECT_FALSE(strip->transform().Parent());
        const auto* body = strip->GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_FALSE(body->isKinematic);
        // In the sheet's frame the blade stood at x = -0.4 (the holder is 0.4 along +X).
        EXPECT_NEAR(strip->GetComponent<engine::MeshFilter>()->sharedMesh()->GetBounds().Max().x, -0.4f, 1e-4f);
    }
    for (engine::Transform* child : stack->Children())
        EXPECT_NEAR(child->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh()->GetBounds().Min().x, -0.4f,
                    1e-4f);
    EXPECT_EQ(haptics, 1);
    const engine::Ref<engine::GameObject> first(strips[0]);  // sliced at 0.125 s
    Run(2.7f);
    EXPECT_TRUE(first);
    Run(0.3f);
    EXPECT_FALSE(first) << "gone 3 s after its slice";
    EXPECT_EQ(stack->ChildCount(), 3);
}

TEST_F(BladeTest, WithNothingUnderItATapPuffsDipsAndRearmsWithoutTurningThePaper) {
    Build(4, 0);
    WaitReady();
    TapFree();
    EXPECT_EQ(cuts, 1);
    Run(Delay + Blade::RearmSeconds - 3 * kFrame);  // the tap's two frames count too
    EXPECT_FALSE(blade->canCut);
    Run(2 * kFrame);
    EXPECT_TRUE(blade->canCut);
    EXPECT_EQ(paper->currentDir, 0);
    EXPECT_FALSE(paper->isOutOfIndex);
    EXPECT_EQ(haptics, 0);
}

}  // namespace
}  // namespace bindery::test
