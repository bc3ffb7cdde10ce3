// A stencil's sheets in play: coming in, when painting is allowed, progress across
// sheets, lifting, pulling off and hiding.
#include <gtest/gtest.h>

#include <vector>

#include "StencilFixture.h"
#include "game/tools/painting/spray/Spray.h"

using namespace bindery;
using namespace bindery::test;

namespace {

// Drives a Stencil through its sheets and reads back the holder's position, which of the sheet's
// two objects shows (the flat one or the animated lifting one), the animator's state and the
// static GameState::CanPaint. Next brings a sheet in, spraying raises its progress, and OpenMode,
// DragPaper, Hide or one more Next lift it or take it away. Motion advances only through Seconds
// and Frames, so the tests that need a sheet lying flat first let two seconds pass: one for the
// slide, one for lying down.
class StencilPlay : public StencilFixture {
protected:
    engine::Vector3 Holder(int i) const { return HolderOf(i).LocalPosition(); }
};

}  // namespace

TEST_F(StencilPlay, ASheetSlidesInLiesDownAndOnlyThenLetsTheSprayPaint) {
    Stencil& stencil = Design(2);
    // Set to true beforehand, so the check after Next proves that Next itself turns painting off.
    GameState::CanPaint = true;
    stencil.Next({});
    EXPECT_FALSE(GameState::CanPaint);
    EXPECT_TRUE(StepAt(0).stepObject->activeSelf());
    EXPECT_FALSE(StepAt(1).stepObject->activeSelf());
    EXPECT_EQ(Holder(0), engine::Vector3(5.0f, -0.5f, 0.0f));
    // The animated sheet wears the flat sheet's picture while it comes in.
    auto worn = LiftingOf(0).GetComponent<engine::Renderer>()->material()->mainTexture;
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->GetPixel32(0, 1).r, 1);

    Seconds(0.5f);
    // Halfway through the one-second slide, the start (5, -0.5, 0) has halved.
    ExpectNear(Holder(0), {2.5f, -0.25f, 0.0f});  // linear
    Seconds(0.5f);
    EXPECT_EQ(Holder(0), engine::Vector3::zero);
    Frames(1);
    EXPECT_EQ(StepAt(0).animator->GetCurrentStateName(), "Close");
    // With the single frames before and after, 64 frames pass between arrival and the swap to the
    // flat sheet. Painting has to stay off through the 63rd.
    Frames(62);  // just short of a second since it arrived
    EXPECT_FALSE(GameState::CanPaint);
    EXPECT_TRUE(LiftingOf(0).activeSelf());
    EXPECT_FALSE(FlatOf(0).activeSelf());
    Frames(1);
    EXPECT_TRUE(GameState::CanPaint);
    EXPECT_FALSE(LiftingOf(0).activeSelf());
    EXPECT_TRUE(FlatOf(0).activeSelf());
}

// The expected percent is (nexts - 1 + cells / 4) / sheets: 4 sheets, 2 calls and 2 cells give (1
// + 0.5) / 4 = 0.375. nexts must be at least 1, because the first call is what makes sheet 0
// current. isMax holds once nexts equals sheets.
struct PercentCase {
    int sheets, nexts, cells;  // cells sprayed of the current sheet's four
    float percent;
    bool isMax;
};

class StencilPercent : public StencilPlay, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(StencilPercent, ProgressCountsFinishedSheetsAndTheCurrentOnesCoverage) {
    const PercentCase c = GetParam();
    Stencil& stencil = Design(c.sheets);
    for (int i = 0; i < c.nexts; ++i) stencil.Next({});
    EXPECT_EQ(stencil.IsMax(), c.isMax);
    SprayCells(stencil.currentStep, c.cells);
    EXPECT_FLOAT_EQ(stencil.GetPercent(), c.percent);
    // Only the current sheet's coverage is dropped. In the 0.375 case the progress falls back to
    // 0.25, the share of the one finished sheet out of four.
    stencil.ResetPercent();
    EXPECT_FLOAT_EQ(stencil.GetPercent(), static_cast<float>(c.nexts - 1) / static_cast<float>(c.sheets));
}

INSTANTIATE_TEST_SUITE_P(Sheets, StencilPercent,
                         ::testing::Values(PercentCase{1, 1, 0, 0.0f, true}, PercentCase{1, 1, 2, 0.5f, true},
                                           PercentCase{1, 1, 4, 1.0f, true}, PercentCase{4, 1, 4, 0.25f, false},
                                           PercentCase{4, 2, 2, 0.375f, false}, PercentCase{4, 4, 4, 1.0f, true}),
                         [](const auto& info) {
                             // Test names in a suite must be unique, and percent and isMax are not
                             // part of them: a new case has to differ in sheets, nexts or cells.
                             const PercentCase& c = info.param;
                             return "Sheet" + std::to_string(c.nexts) + "Of" + std::to_string(c.sheets) + "Cells" +
                                    std::to_string(c.cells);
                         });

TEST_F(StencilPlay, LevelPlaysListenerHearsEachReportBeforeTheStencilCountsIt) {
    Stencil& stencil = Design(1);
    std::vector<std::pair<float, float>> heard;  // (reported, progress at that moment)
    // With one sheet, GetPercent equals that sheet's coverage, so the second number shows whether
    // the stencil has already stored the report. It lags one cell behind: 0.25 is heard at
    // progress 0, then 0.5 at 0.25.
    stencil.Next([&](float covered) { heard.emplace_back(covered, stencil.GetPercent()); });
    SprayCells(0, 2);
    EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{0.25f, 0.0f}, {0.5f, 0.25f}}));
    EXPECT_FLOAT_EQ(stencil.singlePercent, 0.5f);
}

TEST_F(StencilPlay, OpenModeLiftsTheSheetDressedExactlyAsTheFlatOne) {
    Stencil& stencil = Design(1);
    stencil.Next({});
    Seconds(2.0f);
    stencil.OpenMode();
    EXPECT_TRUE(LiftingOf(0).activeSelf());
    EXPECT_FALSE(FlatOf(0).activeSelf());
    EXPECT_EQ(LiftingOf(0).GetComponent<engine::Renderer>()->sharedMaterials(),
              FlatOf(0).GetComponent<engine::Renderer>()->sharedMaterials());
    // Progress is a fraction of the full lift, so 0.3 turns the sheet by 0.3 * kLifted. The pose
    // is read after a frame has run.
    stencil.ChangeOpenProgress(0.3f);
    Frames(1);
    EXPECT_EQ(StepAt(0).animator->GetCurrentStateName(), "Open");
    EXPECT_EQ(LiftingOf(0).transform().LocalRotation(), engine::Quaternion::Euler(0.3f * kLifted, 0, 0));
    stencil.ChangeOpenProgress(1.0f);
    Frames(1);
    EXPECT_EQ(LiftingOf(0).transform().LocalRotation(), engine::Quaternion::Euler(kLifted, 0, 0));
}

TEST_F(StencilPlay, DragPaperPullsTheSheetAwayWithASoftPulse) {
    Stencil& stencil = Design(2);
    stencil.Next({});
    Seconds(2.0f);
    engine::LogCapture log;
    int done = 0;
    stencil.DragPaper([&] { ++done; });
    EXPECT_EQ(log.Count("Haptic SoftImpact"), 1);
    Seconds(0.25f);
    // Halfway through the half-second pull; the callback waits for the end, when the sheet is also
    // switched off.
    ExpectNear(Holder(0), {0.25f, -2.5f, 0.0f});
    EXPECT_EQ(done, 0);
    Seconds(0.25f);
    EXPECT_FALSE(StepAt(0).stepObject->activeSelf());
    EXPECT_EQ(done, 1);
    // A further second shows that the callback is not repeated.
    Seconds(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(stencil.gameObject().activeSelf());  // only the sheet leaves
}

TEST_F(StencilPlay, HideStopsPaintingAndTakesTheLastSheetAwayAfterASecond) {
    Stencil& stencil = Design(2);
    stencil.Next({});
    // Called without waiting for the first sheet, so the sheet that Hide has to take away is the
    // second and last.
    stencil.Next({});
    Seconds(2.0f);
    ASSERT_TRUE(GameState::CanPaint);
    int hidden = 0;
    stencil.Hide([&] { ++hidden; });
    EXPECT_FALSE(GameState::CanPaint);
    EXPECT_TRUE(LiftingOf(1).activeSelf());
    EXPECT_FALSE(FlatOf(1).activeSelf());
    // Hide spends its first second lifting the sheet in place, so the holder is still at zero
    // here. The half-second pull follows, with the same midpoint as in DragPaper, and the callback
    // comes 1.5 seconds after the call.
    Seconds(1.0f);
    EXPECT_EQ(StepAt(1).animator->GetCurrentStateName(), "Open");
    EXPECT_EQ(Holder(1), engine::Vector3::zero);
    Seconds(0.25f);
    ExpectNear(Holder(1), {0.25f, -2.5f, 0.0f});
    EXPECT_EQ(hidden, 0);
    Seconds(0.25f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(StepAt(1).stepObject->activeSelf());
    EXPECT_FALSE(stencil.gameObject().activeSelf());
}

// The step index moves on to 1, one past the only sheet. Unlike Hide, this pulls the sheet off
// within half a second, with no lifting second before it, and leaves the stencil's own object
// active.
TEST_F(StencilPlay, NextPastTheLastSheetLiftsItAndTakesItAway) {
    Stencil& stencil = Design(1);
    stencil.Next({});
    Seconds(2.0f);
    stencil.Next({});
    EXPECT_EQ(stencil.currentStep, 1);
    EXPECT_FALSE(GameState::CanPaint);
    EXPECT_TRUE(LiftingOf(0).activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(StepAt(0).stepObject->activeSelf());
    EXPECT_TRUE(stencil.gameObject().activeSelf());
}

TEST_F(StencilPlay, EachSheetAsksForItsColourAndTheSprayPaintsThroughItsMask) {
    Stencil& stencil = Design(2);
    engine::GameObject& can = engine::CreateGameObject("Spray Can");
    bindery::Spray& spray = can.AddComponent<bindery::Spray>();
    GameState& play = engine::CreateGameObject("Game State").AddComponent<GameState>();
    // Next reaches the spray through the play's brush, so this must be set before the first sheet
    // comes in.
    play.brush = &spray;

    stencil.Next({});
    EXPECT_EQ(stencil.GetColorRequire(), StepAt(0).color);
    EXPECT_EQ(spray.sphere.mask.Get(), StepAt(0).Mask());
    EXPECT_EQ(spray.decal.mask.Get(), StepAt(0).Mask());
    stencil.Next({});
    EXPECT_EQ(stencil.GetColorRequire(), StepAt(1).color);
    EXPECT_EQ(spray.sphere.mask.Get(), StepAt(1).Mask());
    // Still the first sheet, although the second is now the current one.
    EXPECT_EQ(stencil.FirstStepObject(), StepAt(0).stepObject.Get());
}
