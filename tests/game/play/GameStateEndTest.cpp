// The level's last step: choosing the binding in the end popup, and the popup closing.
#include <gtest/gtest.h>

#include "PlayFixture.h"

using namespace bindery;
using namespace bindery::test;

namespace {

class GameStateEnd : public PlayFixture {
protected:
    // Level 7, at its last step, with an end popup of `buttons` choice buttons.
    GameState& PlayToTheEnd(int buttons = 2) {
        LevelManager::SetCurrentLevel(6);
        GameState& gs = Play(MakeLevel({StateType::Paint, StateType::End}));
        gs.Next();
        popup = &engine::CreateGameObject("End Popup");
        for (int i = 0; i < buttons; ++i)
            engine::CreateGameObject("Choice", engine::Ref<engine::Transform>(popup->transform()));
        gs.endPopup = &popup->transform();
        hookLog.clear();
        Analytics::Clear();
        return gs;
    }
    engine::Vector3 ChildScale(int i) const { return popup->transform().GetChild(i)->LocalScale(); }
    // Runs the world for `seconds` in frames of 1/20 s (the popup's delays are 0.15 s).
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20.0f + 0.5f); ++i) world->Frame(0.05f);
    }

    engine::GameObject* popup = nullptr;
};

struct BindingCase {
    const char* name;
    void (GameState::*choose)();
    const char* hook;
    DoneType done;
    const char* parameter;
    const char* progressIcon;
    bool scoresOne;
};

class Binding : public GameStateEnd, public ::testing::WithParamInterface<BindingCase> {};

}  // namespace

TEST_P(Binding, AChoiceStartsItsToolRecordsItAndClosesThePopup) {
    const BindingCase c = GetParam();
    GameState& gs = PlayToTheEnd();
    const float scoreBefore = gs.scores[2].amount;
    (gs.*c.choose)();
    EXPECT_EQ(hookLog, (std::vector<std::string>{c.hook}));
    EXPECT_EQ(progress->items[1]->image->sprite->name, c.progressIcon);
    EXPECT_EQ(gs.level->doneType(), DoneType::None) << "the binding is stored with the win, not before it";
    ASSERT_FALSE(Analytics::Events().empty());
    const AnalyticsEvent& report = Analytics::Events().back();
    EXPECT_EQ(report.name, "Last Step");
    EXPECT_EQ(report.parameters, (AnalyticsEvent::Parameters{{c.parameter, "Level 7"}}));
    if (c.scoresOne)
        EXPECT_EQ(gs.scores[2].amount, 1.0f);
    else
        EXPECT_EQ(gs.scores[2].amount, scoreBefore);
    Run(1.0f);
    EXPECT_FALSE(popup->activeSelf());
    gs.Win();
    EXPECT_EQ(gs.level->doneType(), c.done);
}

INSTANTIATE_TEST_SUITE_P(Choices, Binding,
                         ::testing::Values(BindingCase{"Sew", &GameState::ChooseSew, "start Needle", DoneType::Sew,
                                                       "sew", "Needle", true},
                                           BindingCase{"Spring", &GameState::ChooseSpring, "start Punch",
                                                       DoneType::Punch, "spring", "Punch", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second tap while the popup shrinks (spring, then sew a few frames later) is no
// second choice: one tool starts, one binding is stored, one "Last Step" is reported.
TEST_F(GameStateEnd, ThePopupTakesOneChoice) {
    GameState& gs = PlayToTheEnd();
    gs.ChooseSpring();
    Run(0.1f);
    gs.ChooseSew();
    EXPECT_EQ(hookLog, (std::vector<std::string>{"start Punch"}));
    EXPECT_EQ(Analytics::Events().size(), 1u);
    Run(1.0f);
    EXPECT_FALSE(popup->activeSelf());
    gs.Win();
    EXPECT_EQ(gs.level->doneType(), DoneType::Punch) << "the first choice is the one stored with the win";
}

TEST_F(GameStateEnd, WithoutHooksForTheBindingTheChoiceDoesNothing) {
    GameState& gs = PlayToTheEnd();
    std::erase_if(gs.states, [](const GameState::State& s) { return s.type == StateType::Needle; });
    const float scoreBefore = gs.scores[2].amount;
    gs.ChooseSew();
    EXPECT_TRUE(hookLog.empty());
    EXPECT_EQ(gs.level->doneType(), DoneType::None);
    EXPECT_TRUE(Analytics::Events().empty());
    EXPECT_EQ(gs.scores[2].amount, scoreBefore);
    Run(1.0f);
    EXPECT_TRUE(popup->activeSelf());
}

TEST_F(GameStateEnd, ThePopupShrinksItsButtonsInTurnThenItself) {
    // Button i shrinks from 0.15 i s for 0.25 s; the popup after the last, for 0.25 s.
    GameState& gs = PlayToTheEnd(3);
    gs.TurnOffEndPopup();
    Run(0.15f);
    // The in-back ease pulls back before it shrinks: at 60 % the button is still grown.
    EXPECT_GT(ChildScale(0).x, 1.0f);
    EXPECT_EQ(ChildScale(2), engine::Vector3::one);
    Run(0.15f);  // 0.3 s
    EXPECT_EQ(ChildScale(0), engine::Vector3::zero);
    EXPECT_GT(ChildScale(1).x, 0.0f);
    Run(0.15f);  // 0.45 s
    EXPECT_EQ(ChildScale(1), engine::Vector3::zero);
    EXPECT_GT(ChildScale(2).x, 0.0f);
    EXPECT_EQ(popup->transform().LocalScale(), engine::Vector3::one);
    Run(0.15f);  // 0.6 s: the last button is gone and the popup shrinks
    EXPECT_EQ(ChildScale(2), engine::Vector3::zero);
    EXPECT_LT(popup->transform().LocalScale().x, 1.0f);
    EXPECT_GT(popup->transform().LocalScale().x, 0.0f);
    Run(0.15f);  // 0.75 s
    EXPECT_TRUE(popup->activeSelf());
    Run(0.1f);  // 0.85 s
    EXPECT_EQ(popup->transform().LocalScale(), engine::Vector3::zero);
    EXPECT_FALSE(popup->activeSelf());
}
