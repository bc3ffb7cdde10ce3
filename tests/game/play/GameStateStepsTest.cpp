// Moving through the steps: hooks in order, reports, the paint score, the next button,
// the stencil's copy, and the queries the tools make.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/paint/PaintMask.h"

using namespace bindery;
using namespace bindery::test;

namespace {

// Plays small made-up levels through GameState and checks what each change of step does to the
// objects around it. A test builds a level with MakeLevel, starts it with Play, then moves it on
// with Next or by firing a fake's event, and reads the outcome from hookLog, the progress marks,
// the reports and the fakes' call lists. Tests with a stencil step call RegisterStar before Play,
// so the template is there when the step asks for it. Leaving such a step stays pending until the
// test calls FinishHide on the stencil that StencilCopy returns.
class GameStateSteps : public PlayFixture {
protected:
    // The Star template: a fake stencil whose first sheet carries a paint mask.
    static void RegisterStar(std::shared_ptr<engine::Texture> replaceTexture = nullptr) {
        // The lambda keeps its own shared pointer to the texture, so the template can be built
        // after RegisterStar has returned.
        Templates::Register("Stencil/Star", [replaceTexture](engine::GameObject& root) {
            auto& design = root.AddComponent<FakeStencil>();
            design.replaceTexture = replaceTexture;
            engine::GameObject& sheet = engine::CreateGameObject("Sheet 1", engine::Ref<engine::Transform>(root.transform()));
            // A stretch other than one lets a test tell whether a step changed the copy's mask,
            // the template's, or neither.
            sheet.AddComponent<engine::PaintMask>().stretch = {3.0f, 3.0f};
            design.firstStep = &sheet;
        });
    }
    // The result is null while no stencil is live, because a dynamic_cast of null gives null.
    FakeStencil* StencilCopy() const { return dynamic_cast<FakeStencil*>(gameState->stencil.Get()); }
};

}  // namespace

TEST_F(GameStateSteps, NextLeavesTheOldStepThenStartsTheNewOneAndReportsIt) {
    // The level index counts from zero, so 6 is reported as level 7.
    LevelManager::SetCurrentLevel(6);
    GameState& gs = Play(MakeLevel({StateType::Paint, StateType::Decal, StateType::End}));
    int turnOffs = 0;
    // The listener joins after Play, so the first step's start isn't counted; the three calls of
    // Next below make three.
    gs.onTurnOffDecal.AddListener([&] { ++turnOffs; });
    ASSERT_EQ(hookLog, (std::vector<std::string>{"start Paint"}));

    gs.Next();
    EXPECT_EQ(hookLog, (std::vector<std::string>{"start Paint", "leave Paint", "start Decal"}));
    // An active mask marks a finished step, so only the step just left has one.
    EXPECT_TRUE(progress->items[0]->mask->activeSelf());
    EXPECT_FALSE(progress->items[1]->mask->activeSelf());

    gs.Next();
    EXPECT_EQ(hookLog.size(), 5u);
    EXPECT_EQ(hookLog[3], "leave Decal");
    EXPECT_EQ(hookLog[4], "start End");
    EXPECT_EQ(gs.currentState->type, StateType::End);

    // The last step ends through the win: Next only counts it.
    gs.Next();
    // The index moves to 3, one past the last of the three steps, while currentState stays on End.
    EXPECT_EQ(gs.indexState, 3);
    EXPECT_EQ(hookLog.size(), 5u);
    EXPECT_EQ(gs.currentState->type, StateType::End);
    EXPECT_FALSE(progress->items[2]->mask->activeSelf());
    // Both numbers in a report count from one: level index 6 and step indices 0 to 2 give 7-1, 7-2
    // and 7-3.
    EXPECT_EQ(CompleteReports(), (std::vector<std::string>{"7-1", "7-2", "7-3"}));
    EXPECT_EQ(Analytics::Events().back().Parameter("name"), "Level 3");
    EXPECT_EQ(turnOffs, 3);
}

TEST_F(GameStateSteps, ThePaintStepSetsUpThePaletteAndTheMeasuredColour) {
    auto level = MakeLevel({StateType::Paint, StateType::End});
    // The flag is static and cleared before Play, so finding it true afterwards shows that the
    // step's start set it.
    GameState::CanPaint = false;
    GameState& gs = Play(level);
    EXPECT_EQ(noteBook->counted, level->states[0].color);
    // The order matters here: the old list has to be cleared before the new table is filled in.
    EXPECT_EQ(sprayList->calls, (std::vector<std::string>{"Clear", "Init"}));
    EXPECT_EQ(sprayList->shown, level->states[0].colorTable);
    EXPECT_EQ(gs.colorTable, level->states[0].colorTable);
    EXPECT_TRUE(GameState::CanPaint);
}

// One row: the share the notebook reports, the log line expected for it, and the score that must
// follow.
struct CoverageCase {
    float coverage;
    const char* line;
    float score;
};

class PaintScore : public GameStateSteps, public ::testing::WithParamInterface<CoverageCase> {};

// 85 % coverage scores 1; more scores no more than full marks (a score is a share).
TEST_P(PaintScore, LeavingThePaintStepMeasuresTheCoverAndScoresIt) {
    const CoverageCase c = GetParam();
    GameState& gs = Play(MakeLevel({StateType::Paint, StateType::End}));
    // This has to come before Next, because the fake takes its copy of coverage at the moment
    // GetResult is called.
    noteBook->coverage = c.coverage;
    engine::LogCapture log;
    gs.Next();
    EXPECT_EQ(noteBook->calls.back(), "GetResult");
    // Time stops one frame short of the end of the measurement, so the log line must still be
    // missing; the single frame after it brings the line and the score.
    Seconds(noteBook->measureSeconds - kFrame);
    EXPECT_EQ(log.Count(c.line), 0);
    Frames(1);
    EXPECT_EQ(log.Count(c.line), 1);
    // Slot 0 holds the paint score. The tolerance absorbs the float division.
    EXPECT_NEAR(gs.scores[0].amount, c.score, 1e-5f);
}

// The score is the cover divided by 0.85 and capped at 1: 0.68 / 0.85 = 0.8, while 0.9 / 0.85 is
// about 1.06 and becomes 1.
INSTANTIATE_TEST_SUITE_P(Coverage, PaintScore,
                         ::testing::Values(CoverageCase{0.68f, "Color Count: 0.68", 0.8f},
                                           CoverageCase{0.85f, "Color Count: 0.85", 1.0f},
                                           CoverageCase{0.9f, "Color Count: 0.9", 1.0f},
                                           CoverageCase{1.0f, "Color Count: 1", 1.0f}),
                         [](const auto& info) {
                             // Adding 0.5 before the cast rounds to the nearest whole number, so a
                             // product just under 68 still gives Cover68Percent. The names must
                             // differ between rows and hold no dots, which is why the percentage
                             // is used.
                             return "Cover" + std::to_string(static_cast<int>(info.param.coverage * 100 + 0.5f)) +
                                    "Percent";
                         });

TEST_F(GameStateSteps, TheNextButtonShowsOnlyAboveNinetyPercentCover) {
    Play(MakeLevel({StateType::Paint, StateType::End}));
    // The test fires the cover event itself instead of painting. The limit is exclusive: 0.9
    // leaves the button hidden and 0.91 shows it.
    noteBook->col.Invoke(0.9f);
    EXPECT_FALSE(nextButton->activeSelf());
    noteBook->col.Invoke(0.91f);
    EXPECT_TRUE(nextButton->activeSelf());
}

TEST_F(GameStateSteps, TheRequiredColourFollowsTheCurrentStep) {
    RegisterStar();
    auto level = MakeLevel({StateType::Paint, StateType::Decal, StateType::Stencil, StateType::End});
    GameState& gs = Play(level);
    EXPECT_EQ(gs.GetColorRequire(), level->states[0].color);

    gs.Next();
    const engine::Color decal = gs.GetColorRequire();
    EXPECT_EQ(decal, engine::Color::black);
    // Alpha is checked on its own so that the colour is known to be opaque black, not a cleared
    // colour.
    EXPECT_EQ(decal.a, 1.0f);

    gs.Next();
    EXPECT_EQ(gs.GetColorRequire(), engine::Color::blue);  // the sheet's colour
    // The test and GameState share the level, so the change shows at the next query without
    // entering the step again.
    level->states[2].replacePaint = true;
    EXPECT_EQ(gs.GetColorRequire(), engine::Color::white);

    level->states[2].replacePaint = false;
    gs.Next();
    // Next has only asked the stencil to hide; End becomes the current step once the hiding is
    // finished.
    StencilCopy()->FinishHide();
    EXPECT_EQ(gs.GetColorRequire(), engine::Color::black);
}

TEST_F(GameStateSteps, EnteringAStencilStepStartsAFreshCopyOfItsTemplate) {
    RegisterStar();
    auto level = MakeLevel({StateType::Paint, StateType::Stencil, StateType::End});
    GameState& gs = Play(level);
    // Both flags start out true so that the checks below can see the step's start reset them.
    gs.canNextStencil = true;
    gs.isUp = true;
    gs.Next();

    FakeStencil* copy = StencilCopy();
    ASSERT_NE(copy, nullptr);
    // The live stencil must be a different object from the level's template, or playing it would
    // change the template for later plays.
    EXPECT_NE(&copy->gameObject(), level->states[1].stencil.Get());
    EXPECT_TRUE(copy->gameObject().activeSelf());
    EXPECT_EQ(&copy->gameObject().GetScene(), &world->ActiveScene());
    // The fake starts at -1, so 0 means that Next was called on it exactly once.
    EXPECT_EQ(copy->current, 0);  // its first sheet
    EXPECT_FALSE(gs.canNextStencil);
    EXPECT_FALSE(gs.isUp);
    EXPECT_FALSE(nextSubButton->activeSelf());
    EXPECT_TRUE(spray->gameObject().activeSelf());
    EXPECT_EQ(hookLog.back(), "start Stencil");

    // The two values differ on purpose. The fill bar follows GetPercent (0.4), while permission to
    // go on follows the value passed to the callback: 0.9 is not enough, 0.95 is.
    copy->percent = 0.4f;
    copy->onChange(0.9f);
    EXPECT_FALSE(gs.canNextStencil);
    EXPECT_FLOAT_EQ(gs.fillStencil->fillAmount, 0.4f);
    copy->onChange(0.95f);
    EXPECT_TRUE(gs.canNextStencil);
}

TEST_F(GameStateSteps, LeavingAStencilHidesItFirstAndTheNextButton) {
    RegisterStar();
    GameState& gs = Play(MakeLevel({StateType::Stencil, StateType::End}));
    FakeStencil* copy = StencilCopy();
    ASSERT_NE(copy, nullptr);  // the first step's start made it
    // The button is shown by hand, so the check after Next proves that leaving the step hides it.
    nextButton->SetActive(true);

    gs.Next();
    EXPECT_FALSE(nextButton->activeSelf());
    EXPECT_EQ(copy->hideCalls, 1);
    // While the hiding is pending, neither the leave hook nor the next start hook may run;
    // FinishHide releases both, in that order.
    EXPECT_EQ(hookLog, (std::vector<std::string>{"start Stencil"}));
    copy->FinishHide();
    EXPECT_EQ(hookLog, (std::vector<std::string>{"start Stencil", "leave Stencil", "start End"}));
    EXPECT_TRUE(progress->items[0]->mask->activeSelf());
}

TEST_F(GameStateSteps, APrintingStencilSpraysItsPictureOntoTheOtherCoverLayer) {
    auto picture = std::make_shared<engine::Texture>(4, 4);
    RegisterStar(picture);
    GameState& gs = Play(MakeLevel({StateType::Stencil, StateType::End}));

    EXPECT_EQ(spray->decal, picture);
    // The digits stand for paint off and notPaint on, the two arguments of Active.
    EXPECT_EQ(noteBook->calls.back(), "Active 01");
    EXPECT_FALSE(sprayList->gameObject().activeSelf());
    FakeStencil* copy = StencilCopy();
    ASSERT_NE(copy, nullptr);
    // The step sets the copy's mask to a stretch of one, and the template's sheet must keep its 3
    // x 3. This also shows that the copy's firstStep refers to its own sheet.
    EXPECT_EQ(copy->firstStep->GetComponent<engine::PaintMask>()->stretch, engine::Vector2::one);
    engine::GameObject* design = gs.level->states[0].stencil.Get();
    EXPECT_EQ(design->transform().GetChild(0)->gameObject().GetComponent<engine::PaintMask>()->stretch,
              engine::Vector2(3.0f, 3.0f));
}

TEST_F(GameStateSteps, StickerRequirementIsTheFirstStickerStepsList) {
    GameState& gs = Play(MakeLevel({StateType::Paint, StateType::Decal, StateType::End}));
    EXPECT_EQ(gs.GetStickerRequire(), (std::vector<std::string>{"Stickers/heart", "Stickers/star"}));
    // Only the level is swapped, without a new Play, so the list must be looked up from the level
    // at each call.
    gs.level = MakeLevel({StateType::Paint, StateType::End});
    EXPECT_TRUE(gs.GetStickerRequire().empty());
}

TEST_F(GameStateSteps, ScoresAreSetByTypeAndATypeWithoutAScoreChangesNothing) {
    GameState& gs = Play(MakeLevel({StateType::Paint, StateType::End}));
    gs.SetScore(StateType::Punch, 0.42f);
    // The punch score sits at index 2 of the list.
    EXPECT_EQ(gs.scores[2].amount, 0.42f);
    const auto before = gs.scores;
    // Stencil has no entry in the list, so the whole list is compared with its earlier copy; even
    // an out-of-range 5 must leave no trace.
    gs.SetScore(StateType::Stencil, 5.0f);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(gs.scores[i].amount, before[i].amount);
}

TEST_F(GameStateSteps, SprayReactionsBurstFromTheBadge) {
    GameState& gs = Play(MakeLevel({StateType::Paint, StateType::End}));
    gs.Cheer();
    gs.Sad();
    gs.Sad();
    // Each call emits three particles and bursts add up: one Cheer gives 3, two calls of Sad give
    // 6.
    EXPECT_EQ(require->particleHappy->ParticleCount(), 3);
    EXPECT_EQ(require->particleAngry->ParticleCount(), 6);
}
