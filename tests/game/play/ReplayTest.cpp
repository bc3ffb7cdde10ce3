// Replay takes the running play back, keeps the brush-offer count honest, covers the
// screen and loads the level again.
#include "PlayFixture.h"
#include "game/core/PrefKeys.h"
#include "game/core/ui/FadeImage.h"
#include "game/play/Replay.h"

namespace bindery::test {

class ReplayTest : public PlayFixture {};

TEST_F(ReplayTest, TakesThePlayBackAndCountShowOnlyWhenThePlayCountedForTheOffer) {
    struct Case {
        int totalPlayBefore;  // after the running play was counted
        bool stencil;
        int countShowAfter;   // from 5
    } cases[] = {
        {3, true, 5},   // the running play opened with the cut: it never counted for the offer
        {4, true, 4},   // it counted, and the restart (4 again) counts it again
        {3, false, 5},  // no stencil: the offer never counted it
    };
    for (const auto& c : cases) {
        GameState& game = Play(MakeLevel(c.stencil ? std::vector{StateType::Stencil, StateType::End}
                                                   : std::vector{StateType::Paint, StateType::End}));
        engine::Prefs::SetInt(PrefKeys::TotalPlay, c.totalPlayBefore);
        engine::Prefs::SetInt(PrefKeys::CountShow, 5);
        auto& replay = game.gameObject().AddComponent<Replay>();
        const size_t loads = engine::World::Current().SceneHistory().size();
        replay.PlayAgain();
        EXPECT_EQ(LevelManager::TotalPlay(), c.totalPlayBefore - 1);
        EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::CountShow, 0), c.countShowAfter) << c.totalPlayBefore;
        Frames(1);
        EXPECT_EQ(engine::World::Current().SceneHistory().size(), loads + 1);  // loaded again
        EXPECT_EQ(engine::World::Current().SceneHistory().back(), "Gameplay Test");
    }
}

// From the win on, the level is being finished: a replay then would leave it won but
// not done, so the button does nothing.
TEST_F(ReplayTest, DoesNothingOnceTheLevelIsWon) {
    GameState& game = Play(MakeLevel({StateType::Paint, StateType::End}));
    engine::Prefs::SetInt(PrefKeys::TotalPlay, 4);
    auto& replay = game.gameObject().AddComponent<Replay>();
    game.Win();
    const size_t loads = engine::World::Current().SceneHistory().size();
    replay.PlayAgain();
    Frames(1);
    EXPECT_EQ(LevelManager::TotalPlay(), 4);
    EXPECT_EQ(engine::World::Current().SceneHistory().size(), loads);
}

}  // namespace bindery::test
