// Find-or-create, hand-placed instances and the shut-down answer of Singleton<T>.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Singleton.h"

using namespace engine;
using bindery::Singleton;

namespace {

// Takes a minimal singleton through its life: creation on first read, adoption of an instance
// placed in a scene, and null once an instance was destroyed or the application quit. Two
// registered scenes, one empty and one with a Probe, let the tests choose the starting point by
// loading. The shut-down state is static and outlives a world, so the fixture clears it before
// each test.
struct Probe : Singleton<Probe> {
    static constexpr const char* TypeName = "Probe";
};

// Must match the logged text exactly, with TypeName between the quotes, since the tests count
// lines by it.
const char* const kWarning = "[Singleton] Instance 'Probe' already destroyed. Returning null.";

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        Application::Reset();
        Probe::ResetStatics();
        world.RegisterScene("Empty", [](Scene&) {});
        world.RegisterScene("Placed", [](Scene& s) { s.CreateGameObject("Hand Placed").AddComponent<Probe>(); });
        logging::SetStderr(false);
    }
    ~SingletonTest() override {
        logging::SetStderr(true);
        Application::Reset();
    }
    // Destroyed after the fixture's destructor body, so a Probe that dies with it can still mark
    // the type as shut down; the constructor's ResetStatics clears that for the next test.
    World world;
};

}  // namespace

TEST_F(SingletonTest, FirstReadCreatesAnObjectKeptAcrossLoads) {
    world.LoadScene("Empty");
    Probe* made = Probe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().Name(), "Probe (Singleton)");
    EXPECT_EQ(&made->gameObject().GetScene(), &world.PersistentScene());
    EXPECT_EQ(Probe::Instance(), made);

    world.LoadScene("Empty");
    EXPECT_EQ(Probe::Instance(), made);
    EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(SingletonTest, HandPlacedInstanceIsUsedUnchanged) {
    world.LoadScene("Placed");
    Probe* placed = world.FindObjectOfType<Probe>();
    EXPECT_EQ(Probe::Instance(), placed);
    EXPECT_EQ(placed->gameObject().Name(), "Hand Placed");
    // Unlike a created instance, a placed one stays in its own scene and so does not survive the
    // next load.
    EXPECT_EQ(&placed->gameObject().GetScene(), &world.ActiveScene());
}

TEST_F(SingletonTest, InactiveHandPlacedObjectIsNotFound) {
    world.LoadScene("Placed");
    // The search passes over inactive objects, so the read makes a second Probe beside the hidden
    // one.
    world.Find("Hand Placed")->SetActive(false);
    Probe* made = Probe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().Name(), "Probe (Singleton)");
}

TEST_F(SingletonTest, DestroyingAnInstanceShutsTheTypeDownForTheRun) {
    world.LoadScene("Placed");
    ASSERT_NE(Probe::Instance(), nullptr);
    LogCapture log;
    world.LoadScene("Empty");  // the hand-placed one dies with its scene
    EXPECT_TRUE(Probe::ShuttingDown());
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);  // nothing new was made
    EXPECT_EQ(log.Count(kWarning), 1);
}

TEST_F(SingletonTest, AfterQuittingEveryReadIsNullWithOneWarning) {
    world.LoadScene("Empty");
    Probe* made = Probe::Instance();
    ASSERT_NE(made, nullptr);
    Application::NotifyQuitting();
    LogCapture log;
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(log.Count(kWarning), 1);
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(log.Count(kWarning), 2);
    EXPECT_EQ(log.Lines().size(), 2u);
}
