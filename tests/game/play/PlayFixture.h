#pragma once
// A gameplay scene built in the test: GameState with one hook entry per step type
// (each recording "start <type>" and "leave <type>"), the progress bar, the badge, the
// stand-in notebook and tools, on a fresh preference store and data folder. Frames are
// a quarter second, so the delays of a play land on exact frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PlayFakes.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CooldownManager.h"
#include "game/core/audio/SoundManager.h"
#include "game/levels/LevelManager.h"
#include "game/play/GameState.h"
#include "game/play/Templates.h"
#include "game/services/analytics/Analytics.h"

namespace bindery::test {

// A quarter has an exact binary form, so adding up frames leaves no rounding error: 1.5 s is
// exactly 6 frames.
inline constexpr float kFrame = 0.25f;
// Build registers hooks for the types in this list, so a new StateType must be added here too, or
// its steps leave nothing in hookLog.
inline constexpr StateType kAllTypes[] = {StateType::Paint,  StateType::Dry, StateType::Decal, StateType::Punch,
                                          StateType::Stencil, StateType::Needle, StateType::End, StateType::Clip};

// A particle system that only ever holds what Emit gave it.
inline engine::ParticleSystem& Burst(const char* name, engine::Ref<engine::Transform> parent) {
    auto& ps = engine::CreateGameObject(name, parent).AddComponent<engine::ParticleSystem>();
    // Far longer than a test runs, so no particle expires and ParticleCount is the running total
    // of what was emitted.
    ps.main.startLifetime = 1000.0f;
    ps.emission.rateOverTime = 0.0f;
    ps.Stop(true, true);  // it woke (and played) when added
    return ps;
}

class PlayFixture : public ::testing::Test {
protected:
    PlayFixture() {
        // Statics outlive a test when several run in one process, so they go back to their start
        // values before the world below can read them.
        engine::Prefs::Close();
        engine::Application::Reset();
        engine::Time::Reset();
        LevelManager::ResetStatics();
        CooldownManager::ResetStatics();
        SoundManager::ResetStatics();
        Analytics::Clear();
        Templates::Clear();
        engine::Random::InitState(20240601);
        GameState::CanPaint = false;

        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name give each test its own folder. Parameterised names contain slashes,
        // so suite Kinds/EmojiBursts with test EachEmojiHasItsOwnBurst/Rate1Emoji0 becomes nested
        // folders, which create_directories makes in one go.
        dataDir = std::filesystem::path(::testing::TempDir()) / "bindery-play" /
                  (std::string(info->test_suite_name()) + "." + info->name());
        // Clears what an earlier run left behind if it stopped before its destructor.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        savedDataPath = engine::Application::persistentDataPath;
        engine::Application::persistentDataPath = dataDir.string();

        world = std::make_unique<engine::World>();
        // Tweens take their time from this hook; without it they would stand still while frames
        // pass.
        world->AddHook(engine::FramePhase::PostUpdate, [] { engine::Tweens::Update(engine::Time::deltaTime); });
        // The loader adds no objects, since Build creates them afterwards. The name must still be
        // registered so that the scene can be loaded, and loaded again by a replay.
        world->RegisterScene("Gameplay Test", [](engine::Scene&) {});
        world->LoadScene("Gameplay Test");
    }
    // Order matters. Tweens go first, since their callbacks may point into the scene. The world
    // goes next, while hookLog and the data folder still exist for whatever runs as objects are
    // destroyed. Preferences are closed before their folder is deleted. Stderr logging is switched
    // back on in case a test silenced it.
    ~PlayFixture() override {
        engine::Tweens::KillAll();
        world.reset();
        Templates::Clear();
        Analytics::Clear();
        engine::Prefs::Close();
        engine::Application::persistentDataPath = savedDataPath;
        std::filesystem::remove_all(dataDir);
        engine::logging::SetStderr(true);
    }

    // "Level 3" (id level_03) with these steps. A Paint step asks for pink from a
    // two-colour palette; a Decal step for two stickers; a Stencil step for "Stencil/Star".
    static std::shared_ptr<Level> MakeLevel(std::vector<StateType> types) {
        auto level = std::make_shared<Level>();
        level->id = "level_03";
        level->assetName = "Level 3";
        for (StateType type : types) {
            Level::State step;
            step.type = type;
            if (type == StateType::Paint) {
                step.color = engine::Color(0.97f, 0.78f, 0.82f, 1.0f);
                step.colorTable = std::make_shared<ColorTable>(ColorTable{{step.color, engine::Color::white}});
            }
            if (type == StateType::Decal) step.sprite = {"Stickers/heart", "Stickers/star"};
            if (type == StateType::Stencil) step.stencilPath = "Stencil/Star";
            level->states.push_back(std::move(step));
        }
        return level;
    }

    // The scene around the level; GameState starts on the next frame.
    GameState& Build(std::shared_ptr<Level> level) {
        auto root = [](engine::GameObject& go) { return engine::Ref<engine::Transform>(go.transform()); };

        engine::GameObject& book = engine::CreateGameObject("Notebook");
        noteBook = &book.AddComponent<FakeNoteBook>();
        book.SetActive(false);  // shown when the first step begins
        sprayList = &engine::CreateGameObject("Spray List").AddComponent<FakeSprayList>();
        spray = &engine::CreateGameObject("Spray Can").AddComponent<FakeSpray>();
        brushReward = &engine::CreateGameObject("Brush Reward").AddComponent<FakeBrushReward>();
        nextButton = &Hidden("Next Button");
        nextSubButton = &engine::CreateGameObject("Next Sub Button");
        cut = &Hidden("Cut");
        winEffect = &Hidden("Win Effect");

        engine::RectTransform& bar = engine::CreateUIObject("Progress");
        progress = &bar.gameObject().AddComponent<Progress>();
        engine::RectTransform& item = engine::CreateUIObject("Item", engine::Ref<engine::Transform>(bar));
        auto& itemPart = item.gameObject().AddComponent<ProgressItem>();
        itemPart.image = &engine::CreateUIObject("Icon", engine::Ref<engine::Transform>(item))
                              .gameObject()
                              .AddComponent<engine::Image>();
        itemPart.mask = &engine::CreateUIObject("Done", engine::Ref<engine::Transform>(item)).gameObject();
        // Off in the template, so each copy that Add makes begins unmarked.
        itemPart.mask->SetActive(false);
        item.gameObject().SetActive(false);
        progress->item = &item.gameObject();

        engine::RectTransform& badge = engine::CreateUIObject("Require");
        require = &badge.gameObject().AddComponent<Require>();
        require->sticker = &engine::CreateUIObject("Sticker", engine::Ref<engine::Transform>(badge))
                                .gameObject()
                                .AddComponent<engine::Image>();
        require->check = &engine::CreateUIObject("Check", engine::Ref<engine::Transform>(badge)).gameObject();
        require->particleHappy = &Burst("Happy", engine::Ref<engine::Transform>(badge));
        require->particleAngry = &Burst("Angry", engine::Ref<engine::Transform>(badge));
        require->emitCount = 3;
        badge.gameObject().SetActive(false);

        engine::GameObject& sparkUI = Hidden("Spark UI");
        engine::CreateGameObject("Spark Caption", root(sparkUI));
        sparkle = &Burst("Sparkle", {});
        engine::GameObject& fillBar = engine::CreateGameObject("Fill Stencil");

        engine::GameObject& controller = engine::CreateGameObject("Game State");
        // The component is added before its fields are set. That works because GameState starts on
        // the next frame, so all the wiring below must be done before any frame runs.
        GameState& gs = controller.AddComponent<GameState>();
        gs.level = std::move(level);
        gs.noteBook = noteBook;
        gs.require = require;
        gs.nextButton = nextButton;
        gs.nextSubButton = nextSubButton;
        gs.sprayList = sprayList;
        gs.brush = spray;
        gs.progress = progress;
        gs.winEffect = winEffect;
        gs.fillStencil = &fillBar.AddComponent<engine::Image>();
        gs.handTutorials = &engine::CreateGameObject("Hand Tutorials");
        gs.cut = cut;
        gs.sparkUI = &sparkUI;
        gs.cloneSpark = sparkle;
        gs.tutorial = &engine::CreateGameObject("Tutorial");
        gs.brushReward = brushReward;
        for (StateType type : kAllTypes) {
            GameState::State hooks;
            hooks.type = type;
            hooks.sprite = std::make_shared<engine::Sprite>();
            hooks.sprite->name = std::string(EnumName(type));
            // Copied into both listeners, since they run after this loop's variables are gone.
            // They also hold the fixture's address, so the world must not outlive the fixture.
            std::string name(EnumName(type));
            hooks.Event.onStart.AddListener([this, name] { hookLog.push_back("start " + name); });
            hooks.Event.onNext.AddListener([this, name] { hookLog.push_back("leave " + name); });
            gs.states.push_back(std::move(hooks));
        }
        gs.onPreWin.AddListener([this] { hookLog.push_back("preWin"); });
        gs.onWin.AddListener([this] { hookLog.push_back("win"); });
        gameState = &gs;
        return gs;
    }

    // Builds the scene, runs the first frame (GameState starts) and, unless the play
    // opens with the cut, waits for the notebook's entry and the first step's start.
    GameState& Play(std::shared_ptr<Level> level) {
        GameState& gs = Build(std::move(level));
        Frames(1);
        // Build hides the cut, so if it is active here the first frame opened it.
        if (!cut->activeSelf()) Seconds(noteBook->entrySeconds);
        return gs;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame(kFrame);
    }
    // Rounds to the nearest whole frame: 1.0 gives 4, 0.3 gives 1 (1.2 + 0.5, cut down), and a
    // time under 0.125 runs no frame at all.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // The labels of the level-complete reports so far ("7-1", ...).
    static std::vector<std::string> CompleteReports() {
        std::vector<std::string> labels;
        for (const AnalyticsEvent& e : Analytics::Events())
            if (e.name == Analytics::LevelCompleteEvent) labels.push_back(e.Parameter("level"));
        return labels;
    }

    std::unique_ptr<engine::World> world;
    std::filesystem::path dataDir;
    // These point at objects the world owns. They are null until Build sets them, a second Build
    // moves them to its new objects, and they must not be used once the scene is gone.
    GameState* gameState = nullptr;
    FakeNoteBook* noteBook = nullptr;
    FakeSprayList* sprayList = nullptr;
    FakeSpray* spray = nullptr;
    FakeBrushReward* brushReward = nullptr;
    Progress* progress = nullptr;
    Require* require = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::GameObject* nextSubButton = nullptr;
    engine::GameObject* cut = nullptr;
    engine::GameObject* winEffect = nullptr;
    // Build does not empty this, so a test that plays twice sees the entries of both plays unless
    // it clears the log between them.
    std::vector<std::string> hookLog;

private:
    static engine::GameObject& Hidden(const char* name) {
        engine::GameObject& go = engine::CreateGameObject(name);
        go.SetActive(false);
        return go;
    }

    std::string savedDataPath;
};

}  // namespace bindery::test
