// Scene loading, objects kept across loads and lookups across loaded scenes.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// The count is static because a destroyed component can't be asked afterwards.
struct Marker : Behaviour<Marker> {
    int destroyed = 0;
    static inline int destroyCount = 0;
    void OnDestroy() override { ++destroyCount; }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        world.RegisterScene("One", [](Scene& s) { s.CreateGameObject("InOne").AddComponent<Marker>(); });
        world.RegisterScene("Two", [](Scene& s) { s.CreateGameObject("InTwo"); });
        // A static count lasts from one test to the next, so each test starts it from zero.
        Marker::destroyCount = 0;
    }
    World world;
};

}  // namespace

TEST_F(SceneTest, AsyncLoadReplacesTheActiveSceneOnALaterFrame) {
    std::vector<std::pair<std::string, std::string>> changes;
    world.activeSceneChanged.AddListener(
        [&](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
    world.LoadScene("One");
    // The first load takes effect within the call, but this one waits, so scene One must remain
    // active and searchable until Frame runs.
    world.LoadSceneAsync("Two");
    EXPECT_EQ(world.ActiveScene().Name(), "One");
    EXPECT_NE(world.Find("InOne"), nullptr);
    world.Frame(0.016f);
    EXPECT_EQ(world.ActiveScene().Name(), "Two");
    EXPECT_EQ(world.Find("InOne"), nullptr);
    EXPECT_EQ(Marker::destroyCount, 1);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"", "One"}, {"One", "Two"}}));
    EXPECT_EQ(world.SceneHistory(), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndAreFoundAcrossScenes) {
    world.LoadScene("One");
    // Made while One is active, so the load of Two would take it down along with that scene if it
    // were not kept.
    auto& manager = world.CreateGameObject("Manager");
    auto& child = world.CreateGameObject("Child", Ref<Transform>(manager.transform()));
    child.AddComponent<Marker>();
    DontDestroyOnLoad(child);  // keeps the whole root
    world.LoadScene("Two");
    EXPECT_NE(world.Find("Manager"), nullptr);
    // The marker of scene One is gone, so the one on the kept child is the only match left.
    EXPECT_EQ(FindObjectOfType<Marker>(), child.GetComponent<Marker>());
    EXPECT_EQ(Marker::destroyCount, 1);  // only the one of scene One
}

TEST_F(SceneTest, FindSkipsInactiveUnlessAsked) {
    world.LoadScene("One");
    // Find must be called while the object is still active; from here on its marker is found only
    // when inactive objects are asked for.
    world.Find("InOne")->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(FindObjectOfType<Marker>(true), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsOneLogLineAndNothingChanges) {
    logging::SetStderr(false);
    LogCapture log;
    world.LoadScene("One");
    world.LoadSceneAsync("Nowhere");
    // Gives the queued load its chance to run. The line is counted after this, so a second message
    // from the frame would fail the test as well.
    world.Frame(0.016f);
    EXPECT_EQ(world.ActiveScene().Name(), "One");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Nowhere"));
    logging::SetStderr(true);
}
