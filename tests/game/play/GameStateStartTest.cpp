// The start of a level play: the play count and the two ways in, the level taken
// from LevelManager, the loaded run-time data, the scores and the progress bar.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/storage/Png.h"
#include "engine/storage/Resources.h"

using namespace bindery;
using namespace bindery::test;

namespace {

// A stencil template of the fake stencil, as content would register it.
void RegisterStar() {
    // Stores a builder under the path that a Stencil step of MakeLevel names. It has to run before
    // the play is started, because the step looks its template up by that path; the last test
    // leaves this call out on purpose and gets the "nothing registered" line.
    Templates::Register("Stencil/Star", [](engine::GameObject& root) { root.AddComponent<FakeStencil>(); });
}

// The count is raised before the way in is chosen, so the number given here is one less than the
// one that decides: 2 becomes 3 and 5 becomes 6, which open with the cut, while 0 becomes 1 and 3
// becomes 4, which do not.
struct StartCase {
    int totalPlayBefore;
    bool opensWithCut;
};

class StartPath : public PlayFixture, public ::testing::WithParamInterface<StartCase> {};

}  // namespace

// Every third play (counted after this one) begins with the paper cut; the others go
// straight to the notebook, and a stencil level then counts towards the brush offer.
TEST_P(StartPath, CountsThePlayAndPicksCutOrNotebook) {
    const StartCase c = GetParam();
    LevelManager::SetTotalPlay(c.totalPlayBefore);
    RegisterStar();
    Play(MakeLevel({StateType::Paint, StateType::Stencil, StateType::End}));

    EXPECT_EQ(LevelManager::TotalPlay(), c.totalPlayBefore + 1);
    EXPECT_TRUE(GameState::CanPaint);
    EXPECT_EQ(cut->activeSelf(), c.opensWithCut);
    // While the cut is on, the notebook side must be untouched: still hidden, without a recorded
    // call, with no try at the brush offer and no step hook run.
    if (c.opensWithCut) {
        EXPECT_TRUE(noteBook->calls.empty());
        EXPECT_FALSE(noteBook->gameObject().activeSelf());
        EXPECT_EQ(brushReward->tries, 0);
        EXPECT_TRUE(hookLog.empty());
        // The cut's end hook begins the steps.
        gameState->BeginState();
        // BeginState brings the notebook in, and the first step's hooks wait until its entry is
        // over. On the other way in that wait has already passed when Play returns, so the checks
        // below hold for both.
        Seconds(noteBook->entrySeconds);
    } else {
        EXPECT_EQ(brushReward->tries, 1);
    }
    EXPECT_TRUE(noteBook->gameObject().activeSelf());
    EXPECT_EQ(noteBook->calls.front(), "InitState");
    EXPECT_EQ(hookLog, (std::vector<std::string>{"start Paint"}));
    EXPECT_TRUE(require->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(PlaysCounted, StartPath,
                         ::testing::Values(StartCase{0, false}, StartCase{2, true}, StartCase{3, false},
                                           StartCase{5, true}),
                         [](const auto& info) { return "AfterPlay" + std::to_string(info.param.totalPlayBefore); });

using GameStateStart = PlayFixture;

// Uses Build rather than Play so that the test steps the frames itself. If the entry lasts N
// frames, the first frame and the N - 2 after it leave the hook log empty, and the Nth starts
// Paint.
TEST_F(GameStateStart, TheFirstStepBeginsOnlyWhenTheNotebookHasSettled) {
    Build(MakeLevel({StateType::Paint, StateType::End}));
    Frames(1);
    EXPECT_TRUE(hookLog.empty());
    Seconds(noteBook->entrySeconds - 2 * kFrame);
    EXPECT_TRUE(hookLog.empty());
    Frames(1);
    EXPECT_EQ(hookLog, (std::vector<std::string>{"start Paint"}));
}

TEST_F(GameStateStart, TakesTheManagersLevelAndReportsItsStart) {
    auto level = MakeLevel({StateType::Paint, StateType::End});
    // The manager's index counts from 0 and the report from 1, so 6 is sent as "7". The name
    // "Level 3" does not follow the index.
    LevelManager::SetCurrentLevel(6);
    LevelManager::Instance()->currentLevel = level;
    Play(nullptr);

    EXPECT_EQ(gameState->level, level);
    ASSERT_EQ(Analytics::Events().size(), 1u);
    const AnalyticsEvent& start = Analytics::Events().front();
    EXPECT_EQ(start.name, Analytics::LevelStartEvent);
    EXPECT_EQ(start.Parameter("level"), "7");
    EXPECT_EQ(start.Parameter("name"), "Level 3");
}

TEST_F(GameStateStart, ScoresAreDrawnInOrderAndStickersArePerfectWithoutAStickerStep) {
    // Draws the expected scores from a fixed seed, then sets the same seed again so the play
    // repeats the sequence. This pins both the order (paint, decal, punch) and the bounds; another
    // random draw ahead of the scores would shift all three.
    engine::Random::InitState(77);
    const float paint = engine::Random::Range(0.1f, 0.8f);
    const float decal = engine::Random::Range(0.1f, 0.8f);
    const float punch = engine::Random::Range(0.1f, 0.8f);

    engine::Random::InitState(77);
    Play(MakeLevel({StateType::Paint, StateType::End}));
    const auto& scores = gameState->scores;
    EXPECT_EQ(scores[0].type, StateType::Paint);
    EXPECT_EQ(scores[1].type, StateType::Decal);
    EXPECT_EQ(scores[2].type, StateType::Punch);
    EXPECT_FLOAT_EQ(scores[0].amount, paint);
    // Without a Decal step this score becomes 1, yet its random number is still used up: punch
    // matches the third draw, not the second.
    EXPECT_EQ(scores[1].amount, 1.0f);
    EXPECT_FLOAT_EQ(scores[2].amount, punch);
    // Shows that the 1 above cannot be the drawn number, which stays within 0.1 to 0.8.
    EXPECT_NE(decal, 1.0f);
}

TEST_F(GameStateStart, WithAStickerStepEveryScoreStartsBetweenTheBounds) {
    Play(MakeLevel({StateType::Paint, StateType::Decal, StateType::End}));
    for (const GameState::Score& score : gameState->scores) {
        EXPECT_GE(score.amount, 0.1f);
        EXPECT_LE(score.amount, 0.8f);
    }
}

TEST_F(GameStateStart, TheBarGetsOneItemPerStepWithItsTypesIcon) {
    Play(MakeLevel({StateType::Paint, StateType::Decal, StateType::End}));
    ASSERT_EQ(progress->items.size(), 3u);
    const char* icons[] = {"Paint", "Decal", "End"};
    for (size_t i = 0; i < 3; ++i) {
        ProgressItem* item = progress->items[i].Get();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->gameObject().activeSelf());
        EXPECT_EQ(item->image->sprite->name, icons[i]);
        EXPECT_FALSE(item->mask->activeSelf());
        EXPECT_EQ(item->transform().Parent().Get(), &progress->transform());
        EXPECT_EQ(item->transform().GetSiblingIndex(), static_cast<int>(i) + 1);  // after the template
    }
    EXPECT_FALSE(progress->item->activeSelf());  // the template stays hidden
}

TEST_F(GameStateStart, LoadsTheStencilTemplateOnceAndKeepsItAcrossPlays) {
    RegisterStar();
    auto level = MakeLevel({StateType::Stencil, StateType::End});
    Play(level);
    engine::GameObject* design = level->states[0].stencil.Get();
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->Name(), "Star");
    EXPECT_FALSE(design->activeSelf());
    // The design belongs to the persistent scene, so loading another gameplay scene does not
    // destroy it. It stays inactive there, as a template to be used by later plays.
    EXPECT_EQ(&design->GetScene(), &world->PersistentScene());

    // The next play of the level, in a freshly loaded gameplay scene.
    world->LoadScene("Gameplay Test");
    // Plays the same level object again, since that is what holds the reference; an equal pointer
    // means no second template was built.
    Play(level);
    EXPECT_EQ(level->states[0].stencil.Get(), design);
}

TEST_F(GameStateStart, ClipPicturesLiveAsLongAsThePlay) {
    const auto content = dataDir / "content";
    std::filesystem::create_directories(content / "Clips");
    ASSERT_TRUE(engine::SavePng(content / "Clips" / "dots.png", engine::Bitmap(4, 4)));
    engine::Resources::SetRoot(content);
    auto level = MakeLevel({StateType::Clip, StateType::End});
    // The path has no extension and is relative to the resource root, so "Clips/dots" finds the
    // dots.png saved above. File and root must both be in place before Play loads the pictures.
    level->states[0].texturePath = {"Clips/dots"};

    Play(level);
    ASSERT_EQ(level->states[0].textures.size(), 1u);
    EXPECT_NE(level->states[0].textures[0], nullptr);
    world->LoadScene("Gameplay Test");  // the play ends with its scene
    EXPECT_TRUE(level->states[0].textures.empty());
    // The root is static and would outlive this test, so it is reset here.
    engine::Resources::SetRoot({});
}

TEST_F(GameStateStart, TheBadgeShowsTheLevelsPreviewWithoutItsTick) {
    const auto content = dataDir / "content";
    std::filesystem::create_directories(content / "Previews");
    ASSERT_TRUE(engine::SavePng(content / "Previews" / "level_03.png", engine::Bitmap(8, 6)));
    engine::Resources::SetRoot(content);
    auto level = MakeLevel({StateType::Paint, StateType::End});
    level->levelPreview = "Previews/level_03";
    // Build leaves the first frame to the test, which gives time to switch the tick on; otherwise
    // finding it off afterwards would prove nothing.
    Build(level);
    require->check->SetActive(true);

    Frames(1);
    ASSERT_NE(require->sticker->sprite, nullptr);
    // The sides differ, 8 by 6, so a mix-up of width and height would show.
    EXPECT_EQ(require->sticker->sprite->Size(), engine::Vector2(8, 6));
    EXPECT_FALSE(require->check->activeSelf());
    engine::Resources::SetRoot({});
}

// Bad scenes and levels get one line each and leave the play where it is.
TEST_F(GameStateStart, MissingLevelHooksOrTemplateAreReportedOnce) {
    // The error lines are expected here, so they are kept off the console; each LogCapture counts
    // those of its own block.
    engine::logging::SetStderr(false);
    {
        engine::LogCapture log;
        Play(nullptr);
        EXPECT_EQ(log.Count("GameState: no level to play"), 1);
    }
    world->LoadScene("Gameplay Test");
    {
        engine::LogCapture log;
        GameState& gs = Build(MakeLevel({StateType::Stencil, StateType::End}));
        // Uses the enum value as an index, so it relies on the fixture listing the hooks in
        // StateType order. It must come before the first frame, while the play has not begun.
        gs.states.erase(gs.states.begin() + static_cast<long>(StateType::Stencil));
        Frames(1);
        Seconds(noteBook->entrySeconds);
        EXPECT_EQ(log.Count("Templates: nothing registered as 'Stencil/Star'"), 1);
        EXPECT_EQ(log.Count("GameState: the scene has no hooks for Stencil steps"), 1);
        // With no stencil to ask for a colour, the answer falls back to black.
        EXPECT_EQ(gs.GetColorRequire(), engine::Color::black);
        gs.Next();  // into End: its hooks still start
        // The log holds a single entry: the Stencil step ran no hook, neither at its start nor as
        // Next left it.
        EXPECT_EQ(hookLog, (std::vector<std::string>{"start End"}));
    }
}
