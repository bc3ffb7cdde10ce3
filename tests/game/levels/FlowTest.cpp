// Start-up, scene flow and the progress counters, run as launches of a world with
// small stand-in scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "game/levels/Initialize.h"
#include "game/levels/LevelDisplay.h"
#include "game/levels/LevelManager.h"

using namespace bindery;
using engine::Application;
using engine::Prefs;
using engine::World;

namespace {

// Plays one or more launches of the program inside a single test process and checks which scene
// each ends in and what it leaves in the preferences. A launch throws away the world and the
// LevelManager statics but keeps the preferences, so the counters and the done flag pass from one
// launch to the next through Prefs. The start-up scene holds just an Initialize, which chooses the
// next scene from the level it is given and the flag stored under that level's id. The other
// scenes are empty, and tests judge the outcome by scene names, stored values and the
// LevelManager.
class FlowTest : public ::testing::Test {
protected:
    FlowTest() {
        Prefs::Close();
        Application::Reset();
        Application::version = "1.0.0";
        engine::Input::Reset();
        intro = std::make_shared<Level>();
        // The id doubles as the preference key of the done flag, which the hub test writes
        // directly.
        intro->id = "level_01";
        intro->states.resize(1);
        intro->states[0].type = StateType::End;
    }
    ~FlowTest() override {
        // The manager sits on a game object, so the world goes before the statics that lead to it
        // are cleared, in the same order as in Launch.
        world.reset();
        LevelManager::ResetStatics();
        engine::Input::Reset();
        Prefs::Close();
    }

    // A fresh process: a new world opening the start-up scene, run for two frames
    // (Initialize starts, then the load it asked for happens).
    void Launch(std::shared_ptr<Level> levelFirst) {
        // Assigning the new world straight away would build it while the old one still existed.
        // Prefs is deliberately not closed here, since later launches have to find what earlier
        // ones stored.
        world.reset();
        LevelManager::ResetStatics();
        world = std::make_unique<World>();
        world->AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(1 / 60.0f); });
        world->RegisterScene("Start", [levelFirst](engine::Scene& s) {
            // Setting levelFirst after AddComponent is early enough, because Initialize does its
            // work when it starts, in the first of the two frames.
            s.CreateGameObject("Initialize").AddComponent<Initialize>().levelFirst = levelFirst;
        });
        // Both room names are needed: start-up opens "Scenes/Room", while BackToRoom opens "Room".
        for (const char* name : {"Gameplay Test", "Scenes/Room", "Room"}) world->RegisterScene(name, [](engine::Scene&) {});
        world->LoadScene("Start");
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(1 / 60.0f);
    }
    std::string Active() const { return world->ActiveScene().Name(); }

    std::shared_ptr<Level> intro;
    std::unique_ptr<World> world;
};

}  // namespace

TEST_F(FlowTest, FirstLaunchRecordsItAndOpensTheIntroductoryLevel) {
    Launch(intro);
    EXPECT_EQ(Prefs::GetInt("FirstOpen", 0), 1);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Prefs::GetInt("PlayTime", -1), 0);
    EXPECT_EQ(Initialize::GetVersion(), "1.0.0");
    EXPECT_EQ(world->SceneHistory(), (std::vector<std::string>{"Start", "Gameplay Test"}));
    LevelManager* manager = LevelManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->currentLevel, intro);
    EXPECT_EQ(manager->gameObject().Name(), "LevelManager (Singleton)");
}

TEST_F(FlowTest, LaterLaunchesCountAndKeepTheFirstVersion) {
    EXPECT_EQ(Initialize::GetVersion(), "");
    Launch(intro);
    Application::version = "1.1.0";  // an update of the application
    Launch(intro);
    // The first launch stores 0 and each later one adds 1, so the second reads 1 and the third 2.
    EXPECT_EQ(Prefs::GetInt("PlayTime", -1), 1);
    EXPECT_EQ(Initialize::GetVersion(), "1.0.0");
    Launch(intro);
    EXPECT_EQ(Prefs::GetInt("PlayTime", -1), 2);
    EXPECT_EQ(Active(), "Gameplay Test");  // the intro is still not done
}

TEST_F(FlowTest, WhoGoesStraightToTheHub) {
    struct Case {
        const char* name;
        bool hasLevelFirst;
        int storedDone;
        const char* scene;
    };
    for (const Case& c : {Case{"no introductory level", false, 0, "Scenes/Room"},
                          Case{"introductory level done", true, 1, "Scenes/Room"},
                          Case{"introductory level not done", true, 0, "Gameplay Test"},
                          Case{"stored 2 is not done", true, 2, "Gameplay Test"}}) {
        SCOPED_TRACE(c.name);
        // Drops what the case before stored, so each case is a first launch apart from the done
        // flag set next.
        Prefs::Close();
        Prefs::SetInt(intro->id, c.storedDone);
        Launch(c.hasLevelFirst ? intro : nullptr);
        EXPECT_EQ(Active(), c.scene);
    }
}

TEST_F(FlowTest, CurrentLevelSurvivesTheLoadsAndRReloadsTheLevel) {
    Launch(intro);
    LevelManager* manager = LevelManager::Instance();
    manager->BackToRoom();
    Frames(1);
    EXPECT_EQ(Active(), "Room");
    engine::Input::QueueKey(engine::KeyCode::R, true);
    // Two frames, as in Launch: the key is taken up in one, and the load it asks for can happen in
    // the next.
    Frames(2);
    EXPECT_EQ(Active(), "Gameplay Test");
    // Compares pointers: the same manager object has lived through both scene loads.
    EXPECT_EQ(LevelManager::Instance(), manager);
    EXPECT_EQ(manager->currentLevel, intro);
}

TEST_F(FlowTest, CutOpensThePlaysThatMakeTheCountAMultipleOfThree) {
    struct Case {
        int before;
        bool cut;
    };
    // The count after the play decides: 0 becomes 1 and 3 becomes 4, no cut; 2 becomes 3 and 5
    // becomes 6, cut. NextPlayShowsCut is asked before the count goes up and CanShowCut after it,
    // and the two must agree.
    for (Case c : {Case{0, false}, Case{2, true}, Case{3, false}, Case{5, true}}) {
        LevelManager::SetTotalPlay(c.before);
        EXPECT_EQ(LevelManager::NextPlayShowsCut(), c.cut) << c.before;  // its scene is built
        LevelManager::SetTotalPlay(LevelManager::TotalPlay() + 1);  // a level play starts
        EXPECT_EQ(LevelManager::CanShowCut(), c.cut) << c.before;
    }
    EXPECT_EQ(Prefs::GetInt("Total_Play", 0), 6);
}

TEST_F(FlowTest, DayLabelIsSetOnceAtStartFromTheWins) {
    Launch(nullptr);
    std::vector<std::string> labels;
    auto& first = world->CreateGameObject("Day").AddComponent<LevelDisplay>();
    // The listener has to be in place before the next frame, when the component starts and sets
    // its text, or the one event would be missed.
    first.onText.AddListener([&](const std::string& text) { labels.push_back(text); });
    Frames(1);
    EXPECT_EQ(first.Text(), "Day 1");

    LevelManager* manager = LevelManager::Instance();
    // Three wins store a level_index of 3, and the day shown is one more, so 4.
    for (int win = 0; win < 3; ++win) manager->NextLevel();  // replays count too
    EXPECT_EQ(Prefs::GetInt("level_index", 0), 3);
    EXPECT_EQ(LevelManager::LevelDisplay(), 4);
    Frames(1);
    EXPECT_EQ(first.Text(), "Day 1");  // not refreshed
    EXPECT_EQ(labels, (std::vector<std::string>{"Day 1"}));

    // A display created after the wins reads the count at its own start.
    auto& later = world->CreateGameObject("Day").AddComponent<LevelDisplay>();
    Frames(1);
    EXPECT_EQ(later.Text(), "Day 4");
}
