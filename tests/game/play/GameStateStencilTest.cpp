// The stencil step as the player plays it: a covered sheet waits for the screen to be
// left alone, lifts, and the next touch pulls it off; the transfer sheet comes once;
// the last sheet ends the step. Frames are a quarter second.
#include <gtest/gtest.h>

#include "StencilPlayFixture.h"

using namespace bindery;
using namespace bindery::test;

namespace {

class GameStateStencil : public StencilPlayFixture {
protected:
    int Count(const std::string& call) const {
        const auto& calls = Sheets()->calls;
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    bool Lifted() const { return Count("OpenMode") > 0; }
};

std::shared_ptr<engine::Texture> Picture() { return std::make_shared<engine::Texture>(4, 4); }

StarDesign Design(int sheets, std::shared_ptr<engine::Texture> decal = nullptr,
                  std::shared_ptr<engine::Texture> replaceTexture = nullptr) {
    StarDesign design;
    design.sheets = sheets;
    design.decal = std::move(decal);
    design.replaceTexture = std::move(replaceTexture);
    return design;
}

}  // namespace

TEST_F(GameStateStencil, ACoveredSheetLiftsAfterTwoAndAHalfSecondsUntouched) {
    GameState& gs = PlayStencil({});
    Cover(0.95f);
    Frames(9);
    EXPECT_FALSE(Lifted());
    EXPECT_TRUE(can->gameObject().activeSelf());
    Frames(1);
    EXPECT_TRUE(Lifted());
    EXPECT_TRUE(gs.isUp);
    EXPECT_FALSE(GameState::CanPaint);
    EXPECT_FALSE(can->gameObject().activeSelf());
    EXPECT_EQ(can->resets, 1);
    EXPECT_FLOAT_EQ(gs.progressStencil, GameState::LiftOpen);
    // The lift takes one quarter-second frame: 0 -> 0.3, then the sheet can be pulled.
    EXPECT_FLOAT_EQ(Sheets()->openProgress.back(), GameState::LiftOpen);
    EXPECT_TRUE(gs.canDrag);

    // The timer: hidden for half a second, half full at 1.5 s, full once the sheet is up.
    Frames(1);
    const std::vector<float> expected{-0.25f, -0.125f, 0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f};
    ASSERT_EQ(can->times.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(can->times[i], expected[i]) << i;
    EXPECT_EQ(Count("OpenMode"), 1);
}

TEST_F(GameStateStencil, ATouchStartsTheIdleCountAgain) {
    GameState& gs = PlayStencil({});
    Cover(0.95f);
    Frames(9);  // 2.25 s
    Touch();
    EXPECT_EQ(gs.rateNext, 0.0f);
    EXPECT_EQ(can->times.back(), 0.0f);
    Release();  // the frame the finger lifts already counts
    Frames(8);
    EXPECT_FALSE(Lifted());
    Frames(1);
    EXPECT_TRUE(Lifted());
}

TEST_F(GameStateStencil, TheIdleHintShowsAfterThreeSecondsAndHidesAtTheNextTouch) {
    GameState& gs = PlayStencil({});
    Cover(0.95f);
    Frames(12);  // exactly 3 s
    EXPECT_FALSE(gs.handTutorials->activeSelf());
    Frames(1);
    EXPECT_TRUE(gs.handTutorials->activeSelf());
    Touch();
    EXPECT_FALSE(gs.handTutorials->activeSelf());
    EXPECT_EQ(gs.rate, 0.0f);
}

TEST_F(GameStateStencil, NothingWaitsForTheLiftUntilTheSheetIsCoveredOverNinetyPercent) {
    GameState& gs = PlayStencil({});
    Frames(20);
    Cover(0.9f);
    Frames(20);
    EXPECT_FALSE(Lifted());
    EXPECT_FALSE(gs.handTutorials->activeSelf());
    EXPECT_TRUE(can->times.empty());
    Cover(0.91f);
    Frames(10);
    EXPECT_TRUE(Lifted());
}

// Spraying through a sheet also reaches the cover's own grid; that must not offer the
// next button and skip the rest of the stencil.
TEST_F(GameStateStencil, TheCoversGridCoveredDuringAStencilStepDoesNotShowNext) {
    PlayStencil({});
    nextButton->SetActive(false);
    noteBook->col.Invoke(0.95f);
    Frames(2);
    EXPECT_FALSE(nextButton->activeSelf());
}

TEST_F(GameStateStencil, AFinishedBindingStopsTheStencilInput) {
    GameState& gs = PlayStencil({});
    Cover(0.95f);
    gs.isWin = true;
    Frames(20);
    EXPECT_FALSE(Lifted());
}

TEST_F(GameStateStencil, TheNextTouchPullsTheLiftedSheetOffAndBringsTheNextOne) {
    GameState& gs = PlayStencil(Design(2));
    Cover(0.95f);
    Frames(10);
    ASSERT_TRUE(gs.canDrag);
    Touch();
    EXPECT_FLOAT_EQ(Sheets()->openProgress.back(), 1.0f);
    EXPECT_EQ(Sheets()->calls, (std::vector<std::string>{"Next", "OpenMode", "DragPaper", "Next"}));
    EXPECT_EQ(Sheets()->current, 1);
    EXPECT_FALSE(gs.canNextStencil);
    EXPECT_FALSE(gs.isUp);
    EXPECT_FALSE(gs.canDrag);
    EXPECT_TRUE(can->gameObject().activeSelf());
    EXPECT_EQ(clicks, 0);  // not the last sheet
}

// Each sheet asks for its own colour: as a sheet comes in front, the scene hears of it
// and the colour asked for is that sheet's, so the badge and the bar can follow.
TEST_F(GameStateStencil, EachSheetInFrontAnnouncesItsOwnColour) {
    StarDesign design = Design(3);
    design.colours = {engine::Color::red, engine::Color::green, engine::Color::blue};
    std::vector<engine::Color> asked;
    RegisterStar(design);
    GameState& gs = Build(MakeLevel({StateType::Stencil, StateType::End}));
    gs.onStencilSheet.AddListener([&] { asked.push_back(gs.GetColorRequire()); });
    can = &engine::CreateGameObject("Recording Can").AddComponent<RecordingSpray>();
    gs.brush = can;
    Frames(1);
    Seconds(noteBook->entrySeconds);
    for (int sheet = 0; sheet < 2; ++sheet) {
        Cover(0.95f);
        Frames(10);
        ASSERT_TRUE(gs.canDrag) << "sheet " << sheet;
        Touch();
        Release();
    }
    EXPECT_EQ(asked, design.colours);
}

struct LastSheetCase {
    const char* name;
    bool splatter;
};

class LastSheet : public GameStateStencil, public ::testing::WithParamInterface<LastSheetCase> {};

// The step ends as if the player pressed the next button: once, straight away or
// after the toothbrush's splatter.
TEST_P(LastSheet, PullingOffTheLastSheetClicksNextExactlyOnce) {
    StarDesign design;
    if (GetParam().splatter) design.sprites = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    GameState& gs = PlayStencil(design);
    Cover(0.95f);
    Frames(10);
    Touch();
    if (GetParam().splatter) {
        EXPECT_EQ(brush->given, design.sprites);
        EXPECT_EQ(clicks, 0);
        Seconds(2.0f);
        EXPECT_EQ(clicks, 0);
        brush->done();
    } else {
        EXPECT_TRUE(brush->given.empty());
    }
    EXPECT_EQ(clicks, 1);
    Release();
    Frames(12);
    Touch();
    Release();
    Frames(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gs.indexState, 1);
    EXPECT_EQ(hookLog.back(), "start End");
}

INSTANTIATE_TEST_SUITE_P(Finish, LastSheet,
                         ::testing::Values(LastSheetCase{"Plain", false}, LastSheetCase{"Splatter", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStateStencil, APrintingStencilLaysItsPictureOnTheCoverWhenTheLastSheetIsOff) {
    GameState& gs = PlayStencil(Design(1, nullptr, Picture()));
    engine::Transform& mask = Sheets()->firstStep->transform();
    const float maskHeight = mask.Position().y;
    Cover(0.95f);
    Frames(10);
    EXPECT_EQ(coverFill->prints, 0);
    Touch();
    EXPECT_FLOAT_EQ(mask.Position().y, maskHeight - 10.0f);
    EXPECT_EQ(noteBook->calls.back(), "Active 10");
    EXPECT_EQ(coverFill->prints, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gs.indexState, 1);
}

TEST_F(GameStateStencil, TheTransferSheetComesOnceInsteadOfTheFirstLift) {
    const auto decal = Picture();
    GameState& gs = PlayStencil(Design(2, decal));
    engine::GameObject& sheet = AddTransferSheet(gs);
    const engine::Vector3 place = sheet.transform().Position();
    Cover(0.95f);
    Frames(10);
    EXPECT_TRUE(sheet.activeSelf());
    EXPECT_FALSE(Lifted());
    EXPECT_TRUE(gs.dragDecal);
    EXPECT_FALSE(gs.canNextStencil);
    EXPECT_FALSE(can->gameObject().activeSelf());
    EXPECT_LT(sheet.transform().Position().x, place.x - 1.0f);  // sliding in from the left

    Frames(3);  // 1 s since it began to slide: above its place...
    EXPECT_EQ(sheet.transform().Position(), place + engine::Vector3(0.0f, 0.25f, 0.0f));
    EXPECT_TRUE(stamp->printed.empty());
    Seconds(0.5f);  // ...and laid down: the picture goes under it
    EXPECT_EQ(sheet.transform().Position(), place);
    EXPECT_EQ(stamp->printed, (std::vector<std::shared_ptr<engine::Texture>>{decal}));
    ASSERT_TRUE(transfer->peeled);
    EXPECT_TRUE(gs.handTutorials->activeSelf());

    // Peeling takes a press; touches no longer hold the lift back, so the covered
    // sheet lifts at the first frame without a finger after the peel.
    Touch();
    transfer->peeled();
    EXPECT_TRUE(gs.canNextStencil);
    EXPECT_FALSE(Lifted());
    Release();
    EXPECT_TRUE(Lifted());

    Touch();  // pull-off: the second sheet
    ASSERT_EQ(Sheets()->current, 1);
    Release();
    Cover(0.95f);
    Frames(1);
    EXPECT_EQ(Count("OpenMode"), 2);
    EXPECT_EQ(stamp->printed.size(), 1u);
}

TEST_F(GameStateStencil, WithoutATransferSheetInTheSceneTheDecalIsPrintedAtOnce) {
    const auto decal = Picture();
    GameState& gs = PlayStencil(Design(1, decal));
    Cover(0.95f);
    Frames(10);
    EXPECT_EQ(stamp->printed, (std::vector<std::shared_ptr<engine::Texture>>{decal}));
    EXPECT_FALSE(Lifted());
    EXPECT_TRUE(gs.canNextStencil);
    Frames(1);
    EXPECT_TRUE(Lifted());
}

struct PaletteCase {
    const char* name;
    bool printing;
};

class StencilPalette : public GameStateStencil, public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(StencilPalette, OnStartStencilOffersTheStencilsColoursOrNoneForAPicture) {
    auto table = std::make_shared<ColorTable>(ColorTable{{engine::Color::red, engine::Color::green}});
    StarDesign design = Design(1, nullptr, GetParam().printing ? Picture() : nullptr);
    design.colorTable = table;
    GameState& gs = PlayStencil(design);
    sprayList->calls.clear();
    gs.OnStartStencil();
    if (GetParam().printing) {
        EXPECT_FALSE(sprayList->gameObject().activeSelf());
        EXPECT_TRUE(sprayList->calls.empty());
    } else {
        EXPECT_EQ(sprayList->calls, (std::vector<std::string>{"Clear", "Init"}));
        EXPECT_EQ(sprayList->shown, table);
        EXPECT_EQ(gs.colorTable, table);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StencilPalette,
                         ::testing::Values(PaletteCase{"Colour", false}, PaletteCase{"Picture", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStateStencil, TheSparkleOfferWaitsForTheNextReleaseOfThePointer) {
    GameState& gs = PlayStencil({});
    gs.canShowSpark = true;
    Touch();
    EXPECT_FALSE(gs.sparkUI->activeSelf());
    Release();
    EXPECT_TRUE(gs.sparkUI->activeSelf());
    EXPECT_FALSE(gs.canShowSpark);
    EXPECT_FALSE(gs.tutorial->activeSelf());
}
