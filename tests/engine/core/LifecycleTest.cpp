// Frame order and component lifecycle, as every game component relies on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// The shared record of callbacks from all recorders, in the order they ran. It outlives each test,
// so the fixture clears it in SetUp.
std::vector<std::string> calls;

// Writes "tag.Callback" for each lifecycle call, so a test can compare a whole frame with a list
// of strings.
struct Recorder : Behaviour<Recorder> {
    explicit Recorder(std::string t = "") : tag(std::move(t)) {}
    std::string tag;
    // Runs after the Update entry is written, so whatever it sets off appears behind that entry.
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override {
        calls.push_back(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

// Passes the tag to the constructor, because on an active object outside a scene builder Awake
// runs within AddComponent. A tag set afterwards would come too late for the first two entries.
Recorder& AddRecorder(GameObject& go, std::string tag) {
    return go.AddComponent<Recorder>(std::move(tag));
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    World world;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, SceneBuildWakesAfterFieldsAreSetThenFrameOrder) {
    // While a builder runs, waking is held back until it has finished. If AddComponent woke the
    // recorder at once, the first entry would read ".Awake" without the tag.
    world.RegisterScene("S", [](Scene& scene) {
        auto& go = scene.CreateGameObject("A");
        auto& r = go.AddComponent<Recorder>();
        r.tag = "a";  // a builder sets fields after adding; Awake must see them
    });
    world.AddHook(FramePhase::PostUpdate, [] { calls.push_back("tweens"); });
    world.LoadSceneAsync("S");
    // LoadSceneAsync only queues the load; the builder runs within the next Frame.
    EXPECT_TRUE(calls.empty());
    world.Frame(1.0f / 60);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "tweens", "a.LateUpdate"}));
    calls.clear();
    // The second frame shows that waking and Start belong to the first one only, while the hook
    // runs every frame between Update and LateUpdate.
    world.Frame(1.0f / 60);
    EXPECT_EQ(calls, (Calls{"a.Update", "tweens", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsBeforeLateUpdateOfThatFrame) {
    auto& host = world.CreateGameObject("Host");
    auto& r = AddRecorder(host, "host");
    bool made = false;
    r.onUpdate = [&](Recorder& self) {
        if (made) return;
        made = true;
        AddRecorder(self.gameObject(), "late");
    };
    world.Frame(0.016f);
    // The newcomer wakes at once inside the host's Update, and its Start comes before any
    // LateUpdate. It gets no Update in this frame, only a LateUpdate.
    EXPECT_EQ(calls, (Calls{"host.Awake", "host.OnEnable", "host.Start", "host.Update", "late.Awake",
                            "late.OnEnable", "late.Start", "host.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadEmptyAfterwards) {
    auto& go = world.CreateGameObject("Doomed");
    auto& child = world.CreateGameObject("Child", Ref<Transform>(go.transform()));
    AddRecorder(go, "p");
    AddRecorder(child, "c");
    Ref<GameObject> handle(go);
    Ref<Recorder> childRec(child.GetComponent<Recorder>());
    // Uses up Awake, OnEnable and Start, so that the list checked below holds only the last frame
    // and the teardown.
    world.Frame(0.016f);
    calls.clear();

    Destroy(go);
    EXPECT_TRUE(handle);  // still there until the end of the frame
    world.Frame(0.016f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childRec);
    // Both objects still take part in the whole frame after Destroy was called. The child goes
    // with its parent, and both are disabled before either is destroyed.
    EXPECT_EQ(calls, (Calls{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                            "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWoke) {
    auto& go = world.CreateGameObject("Sleeper");
    // Switched off before the recorder is added, so it never wakes and has nothing to undo:
    // neither OnDisable nor OnDestroy may appear.
    go.SetActive(false);
    AddRecorder(go, "s");
    Destroy(go);
    world.Frame(0.016f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, ActivationAndEnableToggles) {
    auto& parent = world.CreateGameObject("Parent");
    parent.SetActive(false);
    auto& child = world.CreateGameObject("Child", Ref<Transform>(parent.transform()));
    auto& r = AddRecorder(child, "c");
    EXPECT_TRUE(calls.empty());  // inactive in the hierarchy: not woken

    // The child was never switched off itself; its parent's change alone wakes it, without waiting
    // for a frame.
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable"}));
    calls.clear();

    // OnEnable has already run, so OnDisable answers it at once. Start stays pending and comes in
    // the first frame after the recorder is enabled again.
    r.SetEnabled(false);
    world.Frame(0.016f);  // disabled before its first frame: no Start, no Update
    EXPECT_EQ(calls, (Calls{"c.OnDisable"}));
    calls.clear();

    r.SetEnabled(true);
    world.Frame(0.016f);
    EXPECT_EQ(calls, (Calls{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
    calls.clear();

    // No frame runs between the two calls, so both callbacks must come straight from SetActive.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.OnDisable", "c.OnEnable"}));  // Awake and Start only once
}

TEST_F(LifecycleTest, UpdateRunsInCreationOrder) {
    auto& b = world.CreateGameObject("B");
    auto& a = world.CreateGameObject("A");
    // The recorders alternate between two objects to tell the possible orders apart: going object
    // by object would give 1, 3, 2, but the order of the components' own creation gives 1, 2, 3.
    AddRecorder(b, "1");
    AddRecorder(a, "2");
    AddRecorder(b, "3");
    world.Frame(0.016f);
    calls.clear();
    world.Frame(0.016f);
    EXPECT_EQ(calls, (Calls{"1.Update", "2.Update", "3.Update", "1.LateUpdate", "2.LateUpdate", "3.LateUpdate"}));
}

TEST_F(LifecycleTest, TimeIsScaledAndCapped) {
    // A step of two seconds is cut to a third of a second, so one long stall can't throw the game
    // far ahead.
    world.Frame(2.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 3.0f);
    EXPECT_EQ(Time::frameCount, 1);
    Time::timeScale = 0.5f;
    // Scaling gives 0.1 * 0.5 = 0.05 for deltaTime, while unscaledDeltaTime keeps 0.1. Time adds
    // up the scaled steps: 0.3333 + 0.05 = 0.3833.
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
    EXPECT_NEAR(Time::time, 1.0f / 3.0f + 0.05f, 1e-6f);
    EXPECT_EQ(Time::frameCount, 2);
}

// The update list closes the holes that destroyed components leave: after most of many
// components are gone, the survivors and newcomers still update once each, in creation
// order.
TEST_F(LifecycleTest, UpdateOrderHoldsWhileTheListClosesItsHoles) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        auto& go = world.CreateGameObject("O");
        AddRecorder(go, std::to_string(i));
        objects.push_back(&go);
    }
    world.Frame(0.016f);
    // Keeps 7, 57, 107, 157, 207 and 257 and destroys the other 294, so nearly the whole list
    // turns into holes.
    for (int i = 0; i < 300; ++i)
        if (i % 50 != 7) Destroy(*objects[static_cast<size_t>(i)]);
    // Destruction waits for the end of this frame. The newcomer is added only afterwards, when the
    // holes exist, and gets one frame to start before the measured one.
    world.Frame(0.016f);
    AddRecorder(world.CreateGameObject("New"), "new");
    world.Frame(0.016f);
    calls.clear();
    world.Frame(0.016f);
    Calls updates;
    for (const auto& call : calls)
        if (call.ends_with(".Update")) updates.push_back(call);
    EXPECT_EQ(updates, (Calls{"7.Update", "57.Update", "107.Update", "157.Update", "207.Update", "257.Update",
                              "new.Update"}));
}

// ActiveInHierarchy is a kept flag: it must follow every change above the object —
// a parent switched off or on, a move under an inactive parent or out from under it,
// copies of inactive hierarchies.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsParentsAndMoves) {
    auto& root = world.CreateGameObject("Root");
    auto& middle = world.CreateGameObject("Middle", Ref<Transform>(root.transform()));
    auto& leaf = world.CreateGameObject("Leaf", Ref<Transform>(middle.transform()));
    auto& other = world.CreateGameObject("Other");
    other.SetActive(false);
    // Reads the three flags from the root downwards, as they stand at the moment of the call.
    const auto state = [&] {
        return std::vector<bool>{root.ActiveInHierarchy(), middle.ActiveInHierarchy(), leaf.ActiveInHierarchy()};
    };
    EXPECT_EQ(state(), (std::vector<bool>{true, true, true}));
    root.SetActive(false);
    EXPECT_EQ(state(), (std::vector<bool>{false, false, false}));
    // Switched off while its parent is already off. When the root comes back, Middle's own switch
    // must still hold it and Leaf down.
    middle.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false}));
    middle.SetActive(true);
    EXPECT_EQ(state(), (std::vector<bool>{true, true, true}));

    // Nothing is switched here; the move alone must bring the flag up to date. An empty parent
    // handle then puts Leaf at the top level, where only its own switch counts.
    leaf.transform().SetParent(Ref<Transform>(other.transform()));
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    leaf.transform().SetParent({});
    EXPECT_TRUE(leaf.ActiveInHierarchy());

    middle.transform().SetParent(Ref<Transform>(other.transform()));
    // The copy brings Middle and Leaf along under an inactive root. Activating the copy must reach
    // its own child, although the original hierarchy stays inactive.
    GameObject& copy = Instantiate(other);
    EXPECT_FALSE(copy.ActiveInHierarchy());
    copy.SetActive(true);
    ASSERT_EQ(copy.transform().ChildCount(), 1);
    EXPECT_TRUE(copy.transform().GetChild(0)->gameObject().ActiveInHierarchy());
}

// A scene torn down all at once: every component is disabled before any is destroyed,
// and every handle into the scene reads empty afterwards.
TEST_F(LifecycleTest, SceneTeardownDisablesAllThenDestroysAllAndEmptiesHandles) {
    std::vector<Ref<GameObject>> handles;
    // The builder fills handles when the scene is loaded, so both the vector and the world must
    // outlive the load.
    world.RegisterScene("S", [&](Scene& scene) {
        auto& a = scene.CreateGameObject("A");
        AddRecorder(a, "a");
        auto& b = scene.CreateGameObject("B", Ref<Transform>(a.transform()));
        AddRecorder(b, "b");
        AddRecorder(scene.CreateGameObject("C"), "c");
        handles = {Ref<GameObject>(a), Ref<GameObject>(b)};
    });
    world.RegisterScene("Empty", [](Scene&) {});
    world.LoadScene("S");
    world.Frame(0.016f);
    calls.clear();
    // LoadScene swaps the scenes within the call, so the teardown is complete before the next
    // line, without a frame. The callbacks come in two full passes, so an OnDisable can still
    // reach any other component of the scene.
    world.LoadScene("Empty");
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "b.OnDisable", "c.OnDisable", "a.OnDestroy", "b.OnDestroy", "c.OnDestroy"}));
    for (const auto& handle : handles) EXPECT_FALSE(handle);
    EXPECT_TRUE(world.ActiveScene().Objects().empty());
}
