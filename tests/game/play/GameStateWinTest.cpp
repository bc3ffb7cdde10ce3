// The end of a play: the win sequence with its pose and delay, and the sparkle offer
// that leads to it.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayFixture.h"
#include "engine/storage/BackgroundWriter.h"
#include "game/core/camera/CameraControl.h"

using namespace bindery;
using namespace bindery::test;

namespace {

// Checks how a play ends, from the last step to the win hook. PlayToTheEnd brings a three-step
// level to its End step, and a test then calls Win directly or goes through UseSpark, which wins
// at once or after SparkDelay. Win records the result immediately, while the effect waits for the
// notebook's pose and the win hook for WinDelay after that. The tests therefore advance time to
// one frame before a deadline, then one frame more, and count how often the win happened.
class GameStateWin : public PlayFixture {
protected:
    // Level 7, played to its last step.
    GameState& PlayToTheEnd() {
        LevelManager::SetCurrentLevel(6);
        GameState& gs = Play(MakeLevel({StateType::Paint, StateType::Decal, StateType::End}));
        gs.Next();
        gs.Next();
        // The hooks of the earlier steps are dropped, so hookLog holds just what the ending adds.
        hookLog.clear();
        return gs;
    }
    int Wins() const { return static_cast<int>(std::count(hookLog.begin(), hookLog.end(), "win")); }
};

}  // namespace

TEST_F(GameStateWin, WinRecordsTheLevelAtOnceAndOpensThePanelAfterThePoseAndTwoSeconds) {
    GameState& gs = PlayToTheEnd();
    auto& rig = engine::CreateGameObject("Camera Rig").AddComponent<CameraControl>();
    // Following is switched on first, so that finding it off later shows that Win stopped it.
    rig.isFollow = true;
    engine::LogCapture log;

    gs.Win();
    EXPECT_EQ(log.Count("Win"), 1);
    // Next had marked the first two steps; the win must mark the last one too.
    for (const auto& item : progress->items) EXPECT_TRUE(item->mask->activeSelf());
    EXPECT_EQ(CompleteReports().back(), "7-3");
    EXPECT_EQ(LevelManager::CurrentLevel(), 7);
    EXPECT_TRUE(LevelManager::Instance()->isTriggerShowBook);
    // Without the flush, the check for the file could run before the write has finished.
    engine::BackgroundWriter::Shared().Flush();  // the picture is written off the main thread
    EXPECT_TRUE(std::filesystem::is_regular_file(dataDir / "level_03_book_texture.png"));
    EXPECT_EQ(hookLog, (std::vector<std::string>{"preWin"}));
    EXPECT_FALSE(rig.isFollow);
    EXPECT_EQ(noteBook->calls.back(), "ShowSuccess");
    EXPECT_FALSE(winEffect->activeSelf());

    Seconds(noteBook->successSeconds);
    EXPECT_TRUE(winEffect->activeSelf());
    // The delay counts from the end of the pose, not from the call of Win.
    Seconds(GameState::WinDelay - kFrame);
    EXPECT_EQ(Wins(), 0);
    Frames(1);
    EXPECT_EQ(Wins(), 1);
    // The extra time would reveal a second win hook from a timer left running.
    Seconds(5.0f);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(log.Count("Win"), 1);
}

// The gallery slot, the done flag, the counter and the binding land together at the win.
TEST_F(GameStateWin, TheFirstFinishedNotebookTakesSlotZeroAndTheNextSlotOne) {
    GameState& gs = PlayToTheEnd();
    gs.ChooseSew();
    gs.Win();
    EXPECT_TRUE(gs.level->IsDone());
    EXPECT_EQ(gs.level->Slot(), 0);
    EXPECT_EQ(gs.level->doneType(), DoneType::Sew);
    EXPECT_EQ(engine::Prefs::GetInt("index_book", 0), 1);
    EXPECT_EQ(LevelManager::CurrentLevel(), 7);

    auto next = MakeLevel({StateType::Paint, StateType::End});
    // The second notebook needs an id of its own, so its done flag and slot are not mixed up with
    // those of the first.
    next->id = "level_04";
    GameState& second = Play(next);
    second.Next();
    // Choosing the spring is stored as Punch, just as choosing to sew is stored as Sew.
    second.ChooseSpring();
    second.Win();
    EXPECT_EQ(next->Slot(), 1);
    EXPECT_EQ(next->doneType(), DoneType::Punch);
    EXPECT_EQ(engine::Prefs::GetInt("index_book", 0), 2);
    EXPECT_EQ(LevelManager::CurrentLevel(), 8);
    // Finishing a later notebook must not move an earlier one: the counter went from 1 to 2, yet
    // slot 0 still belongs to the first.
    EXPECT_EQ(gs.level->Slot(), 0) << "the first book keeps its place";
}

TEST_F(GameStateWin, TheSparkleIsPlayedOnTheNotebookAndWinsThreeSecondsLater) {
    GameState& gs = PlayToTheEnd();
    engine::LogCapture log;
    gs.canShowSpark = true;
    gs.ShowSpark();
    EXPECT_FALSE(gs.canShowSpark);
    EXPECT_FALSE(gs.tutorial->activeSelf());
    EXPECT_TRUE(gs.sparkUI->activeSelf());

    gs.UseSpark(true);
    EXPECT_EQ(sparkle->transform().Parent().Get(), &noteBook->transform());
    EXPECT_EQ(sparkle->transform().LocalPosition(), engine::Vector3::zero);
    EXPECT_TRUE(sparkle->IsPlaying());
    EXPECT_FALSE(gs.sparkUI->activeSelf());
    // The panel's first child is switched off as well, not merely hidden along with its parent.
    EXPECT_FALSE(gs.sparkUI->transform().GetChild(0)->gameObject().activeSelf());

    Seconds(GameState::SparkDelay - kFrame);
    EXPECT_EQ(log.Count("Win"), 0);
    Frames(1);
    EXPECT_EQ(log.Count("Win"), 1);
    // This runs past the pose and the delay with five seconds to spare, so a repeated win would
    // show in either count.
    Seconds(noteBook->successSeconds + GameState::WinDelay + 5.0f);
    EXPECT_EQ(log.Count("Win"), 1);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(GameStateWin, DecliningTheSparkleWinsAtOnce) {
    GameState& gs = PlayToTheEnd();
    gs.ShowSpark();
    engine::LogCapture log;
    gs.UseSpark(false);
    // No time has passed since UseSpark, so declining must win within the call itself and not
    // through the timer.
    EXPECT_EQ(log.Count("Win"), 1);
    EXPECT_FALSE(gs.sparkUI->activeSelf());
    EXPECT_FALSE(sparkle->IsPlaying());
}

// The scene may be gone before the timer ends (the timer survives scene loads).
TEST_F(GameStateWin, ATimerOutlivingTheSceneDoesNothing) {
    GameState& gs = PlayToTheEnd();
    gs.UseSpark(true);
    world->LoadScene("Gameplay Test");
    engine::LogCapture log;
    // The wait goes a second past SparkDelay, so the timer has certainly come due; it must find no
    // GameState and leave the log untouched.
    Seconds(GameState::SparkDelay + 1.0f);
    EXPECT_EQ(log.Count("Win"), 0);
    EXPECT_EQ(GameState::Instance(), nullptr);
}
