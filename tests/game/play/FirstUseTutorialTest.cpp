// The first-use tutorials of the tools that play a gesture (the toothbrush, the blade,
// the force bar, the spring, the needle), in the real gameplay scene on a store file: on
// first meeting the tool the hint shows the tool's words and the hand shows the gesture
// over it; the hand never takes the press, which reaches the tool; the hint steps aside
// while the screen is touched; a restart before the step is finished (as after a kill)
// brings the tutorial back; once the step is finished the tool is known, across a
// restart too.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "GameplaySceneFixture.h"
#include "content/prefabs/FirstUseTutorial.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/core/ui/GestureHand.h"
#include "game/core/ui/Tutorials.h"
#include "game/play/GameState.h"
#include "game/play/StencilApi.h"
#include "game/tools/binding/ForceBar.h"
#include "game/tools/binding/NeedleController.h"
#include "game/tools/binding/Springs.h"
#include "game/tools/cutting/Blade.h"
#include "game/tools/painting/Toothbrush.h"

namespace bindery::test {
namespace {

class FirstUse;

struct ToolCase {
    const char* name;
    std::string_view key;
    const char* words;
    // Plays the shipped scene until the tool is on the screen.
    std::function<void(FirstUse&)> meet;
    float press;  // seconds a player presses where the hand shows it
    // Whether the tool took that press.
    std::function<bool(FirstUse&)> took;
    // The rest of the tool's step.
    std::function<void(FirstUse&)> finish;
};

class FirstUse : public GameplaySceneFixture, public ::testing::WithParamInterface<ToolCase> {
public:
    using GameplaySceneFixture::Frames;
    using GameplaySceneFixture::PlayLevel;
    using GameplaySceneFixture::Seconds;
    using GameplaySceneFixture::Tap;

    FirstUse() : GameplaySceneFixture(720, 1280) {
        std::filesystem::create_directories(folder);
        engine::Prefs::Open(folder / "prefs.db");
    }
    ~FirstUse() override {
        engine::Prefs::Close();
        std::filesystem::remove_all(folder);
    }

    GameState& Game() const { return *GameState::Instance(); }
    // The first level of the table with a step of this type (and this stencil design).
    void PlayFirst(StateType type, std::string_view design = {}) {
        const auto& levels = Assets::LoadLevelTable()->levels;
        for (size_t i = 0; i < levels.size(); ++i)
            for (const Level::State& step : levels[i]->states)
                if (step.type == type && (design.empty() || step.stencilPath == design)) {
                    PlayLevel(i, 3.0f);
                    return;
                }
        FAIL() << "no level has that step";
    }
    // Past the level's steps to the step of this type.
    void NextUntil(StateType type) {
        for (int guard = 0; guard < 8 && Game().level->states[size_t(Game().indexState)].type != type; ++guard) {
            Game().Next();
            Seconds(0.5f);
        }
    }
    void Restart() {
        engine::Prefs::Close();
        engine::Prefs::Open(folder / "prefs.db");
    }
    void Hold(engine::Vector2 at, float seconds) {
        Down(at);
        Seconds(seconds);
        Up(at);
    }
    void Until(const std::function<bool()>& done, float most = 10.0f) {
        for (float t = 0.0f; t < most && !done(); t += kFrame) Frames();
    }

    engine::GameObject* Root() const {
        auto* memory = engine::FindObjectOfType<content::FirstUseMemory>(true);
        return memory ? &memory->gameObject() : nullptr;
    }
    // The words of the tutorial on the screen, or "" when none shows.
    std::string Words() const {
        engine::GameObject* root = Root();
        if (!root || !root->activeSelf()) return "";
        auto* text = root->GetComponentInChildren<engine::Text>(true);
        return text ? text->text : "";
    }
    GestureHand* Hand() const { return Root() ? Root()->GetComponentInChildren<GestureHand>(true) : nullptr; }
    engine::GameObject* Card() const {
        auto* hint = Root() ? Root()->GetComponent<Tutorials>() : nullptr;
        return hint ? hint->go.Get() : nullptr;
    }

private:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bindery-first-use-" + std::to_string(::getpid()));
};

engine::Vector2 OffUi() { return {360.0f, 800.0f}; }

const ToolCase kCases[] = {
    {"Toothbrush", PrefKeys::TutorialToothbrush, "Hands off: the toothbrush flicks splatter on!",
     [](FirstUse& t) {
         t.PlayFirst(StateType::Stencil, "Stencil/Hearts");
         t.NextUntil(StateType::Stencil);
         // The last sheet is off: the splatter finish, as the stencil step starts it.
         GameState& game = t.Game();
         ASSERT_TRUE(game.stencil && !game.stencil->sprites.empty());
         game.toothbrush->Init(game.stencil->sprites, [] {
             if (GameState* g = GameState::Instance()) g->Next();
         });
         t.Seconds(1.5f);
     },
     0.1f,
     [](FirstUse& t) {
         auto* brush = engine::FindObjectOfType<Toothbrush>(true);
         t.Until([brush] { return brush->currentStep >= 1; }, 4.0f);
         return brush->currentStep >= 1;  // it flicks by itself, touched or not
     },
     [](FirstUse& t) { t.Until([&t] { return t.Game().currentState->type != StateType::Stencil; }, 12.0f); }},

    {"Blade", PrefKeys::TutorialBlade, "Tap when the blade glows green!",
     [](FirstUse& t) {
         LevelManager::SetTotalPlay(2);  // this play opens with the cut
         t.PlayLevel(0, 0.5f);
         auto* blade = engine::FindObjectOfType<Blade>(true);
         t.Until([blade] { return blade->canCut; });
     },
     0.1f,
     [](FirstUse& t) {
         auto* blade = engine::FindObjectOfType<Blade>(true);
         t.Seconds(0.5f);
         return blade->paper && blade->paper->currentDir == 1;  // one edge cut, the paper turned on
     },
     [](FirstUse& t) {
         auto* blade = engine::FindObjectOfType<Blade>(true);
         for (int taps = 0; taps < 8 && !blade->isDone; ++taps) {
             t.Until([blade] { return blade->canCut || blade->isDone; });
             if (blade->canCut) t.Tap(OffUi());
             t.Seconds(0.6f);
         }
     }},

    {"ForceBar", PrefKeys::TutorialForceBar, "Tap when the handle is on green!",
     [](FirstUse& t) {
         t.PlayLevel(0, 3.0f);
         t.NextUntil(StateType::End);
         t.Game().ChooseSpring();
         auto* bar = engine::FindObjectOfType<ForceBar>(true);
         t.Until([bar] { return bar->canRun; });
     },
     0.1f, [](FirstUse&) { return !engine::FindObjectOfType<ForceBar>(true)->canRun; },  // its one tap
     [](FirstUse& t) {
         t.Seconds(4.0f);  // the punch, and the machine leaving
         t.Game().Win();
     }},

    {"Spring", PrefKeys::TutorialSpring, "Hold to wind!",
     [](FirstUse& t) {
         t.PlayLevel(0, 3.0f);
         t.NextUntil(StateType::End);
         t.Game().ChooseSpring();
         auto* bar = engine::FindObjectOfType<ForceBar>(true);
         t.Until([bar] { return bar->canRun; });
         t.Tap(OffUi());
         auto* spring = engine::FindObjectOfType<Springs>(true);
         t.Until([spring] { return spring->gameObject().ActiveInHierarchy(); });
     },
     3.0f, [](FirstUse&) { return engine::FindObjectOfType<Springs>(true)->amountSpring >= 0.8f; },
     [](FirstUse& t) {
         t.Seconds(1.0f);
         t.Game().UseSpark(false);
     }},

    {"Needle", PrefKeys::TutorialNeedle, "Hold to sew!",
     [](FirstUse& t) {
         t.PlayLevel(0, 3.0f);
         t.NextUntil(StateType::End);
         t.Game().ChooseSew();
         auto* needle = engine::FindObjectOfType<NeedleController>(true);
         t.Until([needle] { return needle->gameObject().ActiveInHierarchy(); });
     },
     4.5f, [](FirstUse&) { return engine::FindObjectOfType<NeedleController>(true)->current >= 3.0f; },
     [](FirstUse& t) {
         t.Seconds(2.5f);
         t.Game().UseSpark(false);
     }},
};

TEST_P(FirstUse, ShowsTheGestureUntilTheToolsStepIsFinishedAndTheHandNeverTakesThePress) {
    const ToolCase& tool = GetParam();
    ASSERT_EQ(engine::Prefs::GetInt(tool.key, 0), 0);
    tool.meet(*this);
    ASSERT_EQ(Words(), tool.words) << "the tutorial shows on first meeting the tool";
    GestureHand* hand = Hand();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(Card()->activeSelf());
    // The hand shows the gesture on the spot: the tool, or where to tap it and when.
    Until([hand] { return hand->CurrentPhase() == GestureHand::Phase::Pressing; }, 6.0f);
    Seconds(0.05f);
    EXPECT_GT(hand->image->color.a, 0.5f) << "the hand has come in";
    const engine::Vector3 at = hand->transform().Position();
    const engine::Vector2 spot{at.x, at.y};

    // A player presses right there: the hand and the hint step aside, the press is the tool's.
    const engine::GameObject* under = engine::UI::Raycast(spot);
    EXPECT_TRUE(under == nullptr || !under->transform().IsChildOf(Root()->transform())) << "the hand takes no press";
    Down(spot);
    EXPECT_FALSE(Card()->ActiveInHierarchy()) << "the hint steps aside while the screen is touched";
    Seconds(tool.press);
    EXPECT_TRUE(!hand->gameObject().ActiveInHierarchy() || hand->image->color.a < 0.05f) << "and so does the hand";
    Up(spot);
    EXPECT_TRUE(tool.took(*this)) << "the press reached the tool";
    EXPECT_EQ(engine::Prefs::GetInt(tool.key, 0), 0) << "known only once its step is finished";

    // Gone before the step was finished (a kill): the next meeting shows it again.
    Restart();
    tool.meet(*this);
    EXPECT_EQ(Words(), tool.words);
    Down(spot);
    Seconds(tool.press);
    Up(spot);
    tool.finish(*this);
    EXPECT_EQ(engine::Prefs::GetInt(tool.key, 0), 1) << "the step is finished: known for good";

    Restart();
    EXPECT_EQ(engine::Prefs::GetInt(tool.key, 0), 1) << "saved with the other preferences";
    tool.meet(*this);
    EXPECT_NE(Words(), tool.words) << "a known tool shows no tutorial";
}

INSTANTIATE_TEST_SUITE_P(Tools, FirstUse, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bindery::test
