// Delayed callbacks driven through world frames: timing, cancelling, the tick walk
// while the armed list changes under it, scene changes and pooling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/Cooldown.h"
#include "game/core/CooldownManager.h"

using namespace engine;
using bindery::Cooldown;
using bindery::CooldownManager;

namespace {

// Arms timers through Cooldown::Create, advances them with world frames of chosen length and reads
// the outcome from `ran`, where callbacks leave their names in the order they ran. The manager and
// the frame-time limit are static state shared with other tests, so the fixture resets the manager
// before it loads a scene and puts the limit back at the end.
class CooldownTest : public ::testing::Test {
protected:
    CooldownTest() {
        Application::Reset();
        CooldownManager::ResetStatics();
        Time::maximumDeltaTime = 1.0f;  // frames of 0.4 s
        world.RegisterScene("A", [](Scene&) {});
        world.RegisterScene("B", [](Scene&) {});
        world.LoadScene("A");
    }
    // With this lower limit in force a 0.4 s frame would be cut to a third of a second, and the
    // sums in these tests would not hold.
    ~CooldownTest() override { Time::maximumDeltaTime = 1.0f / 3.0f; }

    // A callback that records `name` when it runs.
    std::function<void()> Mark(std::string name) {
        // The name is captured by value because the callback runs frames after this call has
        // returned.
        return [this, name] { ran.push_back(name); };
    }
    CooldownManager& Manager() { return *CooldownManager::Instance(); }

    World world;
    std::vector<std::string> ran;
};

}  // namespace

TEST_F(CooldownTest, ZeroDelayRunsOnTheNextTickNotDuringCreate) {
    Cooldown::Create(0.0f, Mark("f"), "", false);
    EXPECT_TRUE(ran.empty());
    world.Frame(0.016f);
    EXPECT_EQ(ran, (std::vector<std::string>{"f"}));
    EXPECT_EQ(Manager().ArmedCount(), 0);
}

TEST_F(CooldownTest, OneSecondWithFramesOfPointFourCompletesOnTheThirdTick) {
    Cooldown::Create(1.0f, Mark("done"));
    world.Frame(0.4f);
    world.Frame(0.4f);
    EXPECT_TRUE(ran.empty());
    // A timer created without an id is found under the empty one. Two frames leave 1.0 - 0.8 = 0.2
    // s, which the third overruns.
    Cooldown* cd = Manager().FindArmed("");
    ASSERT_NE(cd, nullptr);
    EXPECT_NEAR(cd->GetRemaining(), 0.2f, 1e-5f);
    world.Frame(0.4f);
    EXPECT_EQ(ran, (std::vector<std::string>{"done"}));
}

TEST_F(CooldownTest, KillByIdCancelsTheFirstArmedOnly) {
    Cooldown::Create(1.0f, Mark("first"), "Win");
    Cooldown::Create(1.0f, Mark("second"), "Win");
    // Both timers share the id, and only the one armed first goes. The two calls after it match
    // nothing and must leave "second" armed.
    Cooldown::Kill("Win");
    Cooldown::Kill("Nobody");
    Cooldown::Kill(static_cast<Cooldown*>(nullptr));
    world.Frame(0.5f);
    world.Frame(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

TEST_F(CooldownTest, AdjacentCompletionsRunInArmingOrderAndTheNextIsStillAdvanced) {
    Cooldown::Create(0.1f, Mark("a"));
    Cooldown::Create(0.2f, Mark("b"));
    Cooldown::Create(1.0f, Mark("c"), "c");
    // One frame outlasts both "a" and "b", so two neighbours leave the list in a single walk; "c"
    // must still lose its 0.4 s.
    world.Frame(0.4f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_NEAR(Manager().FindArmed("c")->GetRemaining(), 0.6f, 1e-5f);
}

TEST_F(CooldownTest, CancellingAnEarlierTimerFromACallbackSkipsNoOne) {
    Cooldown::Create(5.0f, Mark("long"), "long");
    Cooldown::Create(0.1f, [this] {
        ran.push_back("killer");
        Cooldown::Kill("long");
    });
    // Removing "long" shifts this timer forward in the list during the walk. Skipped, it would
    // still have 1.0 s left; advanced twice, 0.2 s.
    Cooldown::Create(1.0f, Mark("after"), "after");
    world.Frame(0.4f);
    EXPECT_EQ(ran, (std::vector<std::string>{"killer"}));
    EXPECT_EQ(Manager().FindArmed("long"), nullptr);
    EXPECT_NEAR(Manager().FindArmed("after")->GetRemaining(), 0.6f, 1e-5f);  // advanced once
}

TEST_F(CooldownTest, TimerArmedByACallbackIsReachedBySameWalk) {
    Cooldown::Create(0.1f, [this] {
        ran.push_back("outer");
        Cooldown::Create(0.0f, Mark("inner"));
    });
    world.Frame(0.4f);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(CooldownTest, RearmingFromTheCallbackReusesTheFreedObject) {
    Cooldown::Create(0.1f, [this] {
        ran.push_back("tick");
        Cooldown::Create(10.0f, Mark("later"), "again");
    });
    world.Frame(0.4f);
    EXPECT_EQ(ran, (std::vector<std::string>{"tick"}));
    // The pool size includes armed timers. It stays at 1 because the finished object is free again
    // before its callback runs, and the new timer must not inherit its done state.
    EXPECT_EQ(Manager().PoolSize(), 1);
    EXPECT_EQ(Manager().ArmedCount(), 1);
    ASSERT_NE(Manager().FindArmed("again"), nullptr);
    EXPECT_FALSE(Manager().FindArmed("again")->isDone);
}

TEST_F(CooldownTest, SceneChangeCancelsExactlyTheAutoKillTimers) {
    Cooldown::Create(0.5f, Mark("k1"), "", true);
    Cooldown::Create(0.5f, Mark("keep"), "", false);
    // Two auto-kill timers in a row check that removing one does not make the sweep miss the next.
    Cooldown::Create(0.5f, Mark("k2"), "", true);
    Cooldown::Create(0.5f, Mark("k3"), "", true);
    world.LoadSceneAsync("B");
    world.Frame(0.1f);
    EXPECT_EQ(Manager().ArmedCount(), 1);
    world.Frame(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"keep"}));
    EXPECT_EQ(world.Find("CooldownManager (Singleton)"), &Manager().gameObject());
}

TEST_F(CooldownTest, PoolGrowsToTheMostArmedAtOnceAndNeverShrinks) {
    for (int i = 0; i < 3; ++i) Cooldown::Create(0.1f, nullptr);
    world.Frame(0.4f);
    EXPECT_EQ(Manager().ArmedCount(), 0);
    // Each round needs two timers and three already exist, so nothing new is made. A null callback
    // is allowed and simply completes.
    for (int round = 0; round < 4; ++round) {
        Cooldown::Create(0.1f, nullptr);
        Cooldown::Create(0.1f, nullptr);
        world.Frame(0.4f);
    }
    EXPECT_EQ(Manager().PoolSize(), 3);
}
