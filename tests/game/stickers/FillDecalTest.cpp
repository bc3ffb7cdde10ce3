// The transfer sheet: opened by Init, peeled by the player's next press.
#include <gtest/gtest.h>

#include "engine/geometry/Bend.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "game/tools/stickers/FillDecal.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Runs the transfer sheet on a bent quad: Init opens it part of the way, then the next press peels
// it off and calls back. FillDecal turns its percent into the bend's gizmo position, and canDrag
// is true only between the end of the opening and the press. Tests that start from an open sheet
// call Opened first.
class FillDecalTest : public WorldFixture {
protected:
    FillDecalTest() {
        engine::GameObject& go = engine::CreateGameObject("Transfer Sheet");
        auto sheet = std::make_shared<engine::Mesh>(engine::MeshKit::Quad({2, 2}));
        go.AddComponent<engine::MeshFilter>().SetSharedMesh(sheet);
        bend = &go.AddComponent<engine::Bend>();
        bend->axis = engine::BendAxis::X;  // the quad stands in XY: it curls up along Y towards +Z
        bend->angle = 180.0f;
        fill = &go.AddComponent<FillDecal>();
        fill->bend = bend;
        // The gizmo's x runs from min to max with percent: 0.3 gives -2 + 5 * 0.3 = -0.5, and 1
        // gives 3.
        fill->min = -2.0f;
        fill->max = 3.0f;
    }

    // The sheet's opening has ended (0.5 s).
    void Opened() {
        fill->Init([this] { ++completed; });
        Seconds(FillDecal::Duration);
    }
    using WorldFixture::Tap;
    // This overload would hide the base class's Tap with a position, hence the using declaration
    // above.
    void Tap() { Tap({540, 960}); }  // the middle of the screen

    engine::Bend* bend = nullptr;
    FillDecal* fill = nullptr;
    int completed = 0;
};

TEST_F(FillDecalTest, InitOpensToThirtyPercentInHalfASecond) {
    fill->Init(nullptr);
    Seconds(0.25f);
    // OutQuad(0.5) is 0.75, so percent is 0.225 here and the gizmo's x is -0.875.
    EXPECT_NEAR(fill->percent, 0.3f * OutQuad(0.5f), 1e-5f);
    EXPECT_NEAR(bend->gizmoPosition.x, -2.0f + 5.0f * fill->percent, 1e-5f);
    EXPECT_FALSE(fill->canDrag);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(fill->percent, 0.3f);
    EXPECT_FLOAT_EQ(bend->gizmoPosition.x, -0.5f);
    EXPECT_TRUE(fill->canDrag);
    ASSERT_TRUE(bend->Built());
    EXPECT_FLOAT_EQ(bend->Built()->gizmoPosition.x, -0.5f) << "the sheet is bent to match in the same frame";
}

TEST_F(FillDecalTest, APressPeelsItOffAndCompletesOnce) {
    Opened();
    Down({540, 960});  // the peel's first frame
    EXPECT_FALSE(fill->canDrag) << "taken at once";
    Up({540, 960});
    // The press and the release take a frame each, so this reaches frame 16 of the peel's 32. The
    // next 15 stop one frame short of the end.
    Frames(14);
    EXPECT_NEAR(fill->percent, 0.3f + 0.7f * OutQuad(0.5f), 1e-5f);
    Frames(15);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(fill->percent, 1.0f);
    EXPECT_FLOAT_EQ(bend->gizmoPosition.x, 3.0f);
    EXPECT_EQ(completed, 1);
    Tap();
    Seconds(1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(FillDecalTest, APressBeforeTheOpeningEndsDoesNothing) {
    fill->Init([this] { ++completed; });
    Frames(4);
    // Falls within the half-second opening. The press is dropped, not remembered, so the sheet
    // still waits at 0.3 a second later.
    Tap();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(fill->percent, 0.3f);
    EXPECT_TRUE(fill->canDrag) << "still waiting for a press";
    EXPECT_EQ(completed, 0);
}

TEST_F(FillDecalTest, APressOnTheUserInterfaceDoesNotPeel) {
    engine::RectTransform& canvas = MakeCanvas();
    // The Image is what makes the box catch the pointer.
    Box("Button", canvas, {100, 100}, {100, 100}).gameObject().AddComponent<engine::Image>();
    Opened();
    Tap({100, 100});
    Seconds(1.0f);
    EXPECT_TRUE(fill->canDrag);
    EXPECT_EQ(completed, 0);
}

// A null callback must not stop the peel from reaching its end.
TEST_F(FillDecalTest, PeelsWithoutACallback) {
    fill->Init(nullptr);
    Seconds(FillDecal::Duration);
    Tap();
    Seconds(FillDecal::Duration);
    EXPECT_FLOAT_EQ(fill->percent, 1.0f);
}

}  // namespace
}  // namespace bindery::test
