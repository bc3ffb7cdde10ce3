// The animator as game code drives it: Play and CrossFade, parameters and the
// transitions they trigger, parameter-driven time, bindings and clip events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "engine/anim/AnimatedFloats.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::test;

namespace {

// Drives an Animator frame by frame through the fixture's world and reads the result back from the
// rig's transform. Most tests build a small controller in code, attach it, issue a command such as
// Play, CrossFade or a parameter change, then advance a counted number of 1/60 s frames. The first
// frame after a state starts shows its start time without advancing, which is why counts are
// written as 1 + n: n frames of elapsed time. Counts around a threshold stop just short of it and
// then step just past it, so float rounding cannot decide the outcome.
class AnimatorTest : public AnimatorFixture {};

// The two clips cover separate ranges, so x alone tells which state plays: A gives 0 to 1, B gives
// 10 to 20. A lasts one second and rises by 1, so its x equals its elapsed seconds. A is added
// first and is therefore the state an animator starts in when no test calls Play.
std::shared_ptr<AnimatorController> TwoStates(bool loopA = false) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("A", SlideX("A", 0.0f, 1.0f, 1.0f, loopA));
    c->AddState("B", SlideX("B", 10.0f, 20.0f));
    return c;
}

}  // namespace

TEST_F(AnimatorTest, PlayShowsTheAskedTimeFirstThenRuns) {
    Animator& animator = Attach(TwoStates());
    // The second argument is a normalized start time. The next frame must show exactly that pose,
    // x = 0.25, before time starts to run; advancing at once would give 0.25 + 1/60.
    animator.Play("A", 0.25f);
    Frames(1);
    EXPECT_NEAR(X(), 0.25f, 1e-5f);
    Frames(15);  // 0.25 s later
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator.GetCurrentNormalizedTime(), 0.5f, 1e-4f);
    Frames(60);  // past the end of a clip that does not loop: held at the last key
    EXPECT_NEAR(X(), 1.0f, 1e-5f);
    // Only the sampled pose is held at the end. Normalized time keeps counting, here to about 0.25
    // + 75/60 = 1.5, so code can tell how long ago the clip finished.
    EXPECT_GT(animator.GetCurrentNormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, LoopingClipWrapsAround) {
    Animator& animator = Attach(TwoStates(/*loopA=*/true));
    Frames(1 + 75);  // first frame shows 0, then 1.25 s
    EXPECT_NEAR(X(), 0.25f, 1e-4f);
    // Normalized time is not wrapped with the pose: the whole part counts finished passes and the
    // fraction is the place in the current one, so 1.25 shows x = 0.25.
    EXPECT_NEAR(animator.GetCurrentNormalizedTime(), 1.25f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedScalesStateAndAnimatorTime) {
    auto c = TwoStates();
    c->AddState("Fast", SlideX("Fast", 0.0f, 1.0f)).Speed(2.0f);
    Animator& animator = Attach(c);
    // The two speeds multiply: 2.0 for the state times 0.5 for the animator is 1.0, so 30 frames
    // move the one-second clip by 0.5. Ignoring either factor would give 1.0 or 0.25.
    animator.speed = 0.5f;
    animator.Play("Fast");
    Frames(1 + 30);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadeBlendsThenSwitches) {
    Animator& animator = Attach(TwoStates());
    Frames(1);
    // The transition is visible to the getters at once, before a frame runs. Until the fade is
    // complete, the current state is still the one being left and the target is reported as the
    // next state.
    animator.CrossFade("B", 0.5f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.GetCurrentStateName(), "A");
    EXPECT_EQ(animator.GetNextStateName(), "B");
    Frames(1 + 15);  // halfway: A at 0.25 s (x 0.25), B at 0.25 s (x 12.5)
    EXPECT_NEAR(animator.GetTransitionProgress(), 0.5f, 1e-4f);
    EXPECT_NEAR(X(), 0.5f * 0.25f + 0.5f * 12.5f, 1e-3f);
    // The fade needs 30 frames of elapsed time and this brings the total to 31. B's clock has run
    // since the fade began and is not reset at the switch, hence 31/60 s in the expected x.
    Frames(16);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.GetCurrentStateName(), "B");
    EXPECT_NEAR(X(), 10.0f + 10.0f * 31.0f / 60.0f, 1e-3f);
}

TEST_F(AnimatorTest, CrossFadeIntoStateThatLeavesThePropertyReturnsToItsRestValue) {
    auto c = TwoStates();
    // A state without a clip drives no property at all, which is what makes the rest value matter.
    c->AddState("Idle");
    Animator& animator = Attach(c);
    // This has to come before the first frame, because the rest value is picked up when the
    // animator first applies its tracks. Later the clip overwrites x, and -4 could not be read
    // from the transform any more.
    rig.transform().SetLocalPosition({-4, 0, 0});  // the value bound as rest
    Frames(1 + 60);
    EXPECT_NEAR(X(), 1.0f, 1e-5f);
    animator.CrossFade("Idle", 1.0f);
    Frames(1 + 30);
    // The side of the blend that has no x track contributes the rest value: A is held at 1 and
    // Idle counts as -4, giving -1.5 halfway.
    EXPECT_NEAR(X(), 0.5f * 1.0f + 0.5f * -4.0f, 1e-3f);
    Frames(31);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(X(), -4.0f, 1e-5f);
    rig.transform().SetLocalPosition({7, 0, 0});  // nothing plays x now: left alone
    Frames(2);
    EXPECT_NEAR(X(), 7.0f, 1e-5f);
}

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransition) {
    auto c = TwoStates();
    c->AddTrigger("Go");
    c->AddTransition("A", "B").IfTrigger("Go");
    // This way back to A sets up the real check: once A is current again, a trigger left set would
    // send it to B a second time.
    c->AddTransition("B", "A").ExitTime(0.5f);
    Animator& animator = Attach(c);
    Frames(1);
    animator.SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "B");
    // B reaches its exit time after 30 frames, so 40 are enough to be back in A.
    Frames(40);  // B's exit time leads back to A, and the spent trigger does not fire again
    EXPECT_EQ(animator.GetCurrentStateName(), "A");
    Frames(60);
    EXPECT_EQ(animator.GetCurrentStateName(), "A");
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    auto c = TwoStates();
    c->AddTrigger("Go");
    // Both demands must hold in the same frame. A trigger set early stays pending until the exit
    // time arrives, which gives ResetTrigger something to cancel.
    c->AddTransition("A", "B").IfTrigger("Go").ExitTime(0.5f);
    Animator& animator = Attach(c);
    animator.SetTrigger("Go");
    Frames(10);
    EXPECT_EQ(animator.GetCurrentStateName(), "A");  // waiting for the exit time
    animator.ResetTrigger("Go");
    // This runs well past the exit time at half a second, so only the missing trigger keeps A
    // current.
    Frames(60);
    EXPECT_EQ(animator.GetCurrentStateName(), "A");
}

// One comparison to try: the parameter is set to value, compared with threshold under mode, and
// taken says whether A must then give way to B.
struct ConditionCase {
    ConditionMode mode;
    float threshold;
    float value;
    bool taken;
};

// Each case gets its own object and controller, so no parameter or state carries over from the one
// before. The rows that sit exactly on the threshold pin down that Greater and Less are strict.
TEST_F(AnimatorTest, FloatConditions) {
    const ConditionCase cases[] = {
        {ConditionMode::Greater, 0.5f, 0.6f, true}, {ConditionMode::Greater, 0.5f, 0.5f, false},
        {ConditionMode::Less, 0.5f, 0.4f, true},    {ConditionMode::Less, 0.5f, 0.5f, false},
        {ConditionMode::Equals, 2.0f, 2.0f, true},  {ConditionMode::Equals, 2.0f, 2.1f, false},
        {ConditionMode::NotEqual, 2.0f, 2.1f, true}, {ConditionMode::NotEqual, 2.0f, 2.0f, false},
    };
    for (const ConditionCase& test : cases) {
        auto c = TwoStates();
        c->AddFloat("F");
        c->AddTransition("A", "B").When("F", test.mode, test.threshold);
        GameObject& go = world.CreateGameObject("Case");
        Animator& animator = go.AddComponent<Animator>(c);
        animator.SetFloat("F", test.value);
        // One frame is enough, since a transition with no exit time and no duration is taken in
        // the first frame that finds its condition true.
        Frames(1);
        EXPECT_EQ(animator.GetCurrentStateName() == "B", test.taken)
            << "mode " << static_cast<int>(test.mode) << " threshold " << test.threshold << " value " << test.value;
    }
}

TEST_F(AnimatorTest, BoolParameterSwitchesBackAndForth) {
    // The hub character: "Walk" true walks, false stands.
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Walk");
    c->AddState("Idle", SlideX("Idle", 0.0f, 0.0f));
    c->AddState("Walking", SlideX("Walking", 0.0f, 1.0f, 1.0f, true));
    c->AddTransition("Idle", "Walking").IfTrue("Walk").Duration(0.1f);
    c->AddTransition("Walking", "Idle").IfFalse("Walk").Duration(0.1f);
    Animator& animator = Attach(c);
    Frames(3);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    animator.SetBool("Walk", true);
    EXPECT_TRUE(animator.GetBool("Walk"));
    // The fade lasts 0.1 s, or 6 frames. One frame starts it and leaves it in progress; the 10
    // that follow finish it with some to spare.
    Frames(1);
    EXPECT_TRUE(animator.IsInTransition());
    Frames(10);
    EXPECT_EQ(animator.GetCurrentStateName(), "Walking");
    // Unlike a trigger, a bool is not used up by the transition it allows, so the way back needs
    // its own condition on the opposite value.
    animator.SetBool("Walk", false);
    Frames(10);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeWithoutConditionsLeavesRightThen) {
    auto c = TwoStates();
    c->AddTransition("A", "B").ExitTime(0.5f);
    Animator& animator = Attach(c);
    Frames(1 + 28);  // 28/60 s: not yet half
    EXPECT_EQ(animator.GetCurrentStateName(), "A");
    // These frames reach 30/60 s, the exit time. The switch falls in that very frame and shows B
    // at its first key; one frame of extra time would already read 10.17.
    Frames(2);
    EXPECT_EQ(animator.GetCurrentStateName(), "B");
    EXPECT_NEAR(X(), 10.0f, 1e-5f);  // B from its start
}

TEST_F(AnimatorTest, AnyStateTransitionWinsAndDoesNotRestartItsOwnState) {
    auto c = TwoStates();
    // The second argument is the starting value, so the condition holds from the first frame and
    // stays true throughout the test.
    c->AddBool("Stay", true);
    c->AddTransition("A", "A").IfTrue("Stay");  // would loop in place, but any-state comes first
    c->AddAnyStateTransition("B").IfTrue("Stay");
    Animator& animator = Attach(c);
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "B");
    Frames(30);
    // The any-state condition is still true while B plays. Entering B again each frame would pin x
    // at 10, whereas 30 undisturbed frames bring it to 15.
    EXPECT_NEAR(X(), 15.0f, 1e-3f);  // not restarted every frame
}

TEST_F(AnimatorTest, StateTimeFollowsAParameter) {
    // A stencil sheet: "Open Progress" 0 lies flat, 1 is fully lifted.
    auto lift = std::make_shared<AnimationClip>("Lift", 0.5f);
    lift->Rotation("Sheet", {{0.0f, {0, 0, 0}}, {0.5f, {-90, 0, 0}}}, Interpolation::Linear);
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Open").AddFloat("Open Progress");
    c->AddState("Flat");
    // TimeFrom replaces the state's clock with the parameter, read as normalized time. A value of
    // 0.3 samples this half-second clip at 0.15 s, whatever time has passed.
    c->AddState("Open", lift).TimeFrom("Open Progress");
    c->AddAnyStateTransition("Open").IfTrigger("Open");
    Animator& animator = Attach(c);
    Frames(1);
    animator.SetTrigger("Open");
    animator.SetFloat("Open Progress", 0.3f);
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Open");
    // The angle is 0.3 * -90 = -27 degrees, and eulerAngles reports it in the 0 to 360 range as
    // 333.
    EXPECT_NEAR(sheet.transform().LocalRotation().eulerAngles().x, 360.0f - 27.0f, 1e-2f);
    Frames(30);  // time does not run on its own
    EXPECT_NEAR(animator.GetCurrentNormalizedTime(), 0.3f, 1e-6f);
    animator.SetFloat("Open Progress", 1.0f);
    Frames(1);
    EXPECT_EQ(sheet.transform().LocalRotation(), Quaternion::Euler(-90, 0, 0));
}

TEST_F(AnimatorTest, TracksReachChildrenFloatsAndActiveFlags) {
    float bend = 0.0f;
    // AnimatedFloats publishes a plain variable under a name through a getter and a setter; the
    // clip's Float track finds it by object path and that name.
    corner.AddComponent<AnimatedFloats>().Add("bend", [&] { return bend; }, [&](float v) { bend = v; });
    auto clip = std::make_shared<AnimationClip>("Fold", 1.0f);
    clip->Scale("Sheet/Corner", {{0.0f, Vector3::one}, {1.0f, {2, 2, 2}}}, Interpolation::Linear)
        .Float("Sheet/Corner", "bend", {{0.0f, 0.0f}, {1.0f, 8.0f}}, Interpolation::Linear)
        .Active("Sheet", {{0.0f, true}, {0.75f, false}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Fold", clip);
    Attach(c);
    Frames(1 + 30);
    // Halfway through the clip, scale is midway between 1 and 2 and bend midway between 0 and 8.
    // The active flag does not blend, so Sheet is still on until its key at 0.75.
    EXPECT_EQ(corner.transform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_NEAR(bend, 4.0f, 1e-3f);
    EXPECT_TRUE(sheet.activeSelf());
    // This makes 46/60 = 0.767 s, just past the key that switches Sheet off.
    Frames(16);
    EXPECT_FALSE(sheet.activeSelf());
}

TEST_F(AnimatorTest, BrokenPathsAndParametersLogOnceAndChangeNothing) {
    // The messages are expected here, so they are kept off stderr and checked through the capture
    // instead. The setting outlives this test and is turned back on at the end.
    logging::SetStderr(false);
    LogCapture log;
    auto c = TwoStates();
    c->AddState("Lost", SlideX("Lost", 0, 1, 1, false, "Sheet/Nowhere"));
    Animator& animator = Attach(c);
    animator.SetFloat("Missing", 1.0f);
    animator.SetFloat("Missing", 2.0f);
    // Reading an unknown parameter gives 0, and neither this read nor the second write adds
    // another message.
    EXPECT_EQ(animator.GetFloat("Missing"), 0.0f);
    animator.Play("Nowhere");
    Frames(2);
    animator.Play("Lost");
    Frames(2);
    // The state still plays although its only track has no target: a missing object disables the
    // track, not the state.
    EXPECT_EQ(animator.GetCurrentStateName(), "Lost");
    EXPECT_EQ(log.Count("Animator 'Rig': parameter 'Missing' does not exist"), 1);
    EXPECT_EQ(log.Count("Animator 'Rig': no state 'Nowhere'"), 1);
    EXPECT_EQ(log.Count("Animator 'Rig': no object at path 'Sheet/Nowhere'"), 1);
    logging::SetStderr(true);
}

TEST_F(AnimatorTest, UnknownNamesInTheControllerLog) {
    logging::SetStderr(false);
    LogCapture log;
    // No animator is attached in this test, so each message must come from building the controller
    // itself, while the wrong name is being declared.
    auto c = TwoStates();
    // AddTransition returns something usable even for an unknown state, so the chained condition
    // is still examined and logs its own message.
    c->AddTransition("A", "C").IfTrue("Nope");
    c->AddFloat("F").AddFloat("F");
    EXPECT_TRUE(log.Contains("unknown state 'C'"));
    EXPECT_TRUE(log.Contains("unknown parameter 'Nope'"));
    EXPECT_TRUE(log.Contains("parameter 'F' declared twice"));
    logging::SetStderr(true);
}

TEST_F(AnimatorTest, ParameterIdsMatchNames) {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("X").AddFloat("Y");
    Animator& animator = Attach(c);
    // An id depends on the name alone, not on a controller, so it can be computed once and kept in
    // a static for repeated calls.
    static const int x = Animator::StringToHash("X");
    animator.SetFloat(x, 0.75f);
    EXPECT_EQ(animator.GetFloat("X"), 0.75f);
    EXPECT_EQ(animator.GetFloat("Y"), 0.0f);
    EXPECT_NE(Animator::StringToHash("X"), Animator::StringToHash("Y"));
}

// Both outcomes are checked straight after SetActive(true), with no frame in between. A reset
// returns to the starting state A and puts Flag back to false; keeping leaves B and true.
TEST_F(AnimatorTest, ReEnablingStartsOverUnlessStateIsKept) {
    for (bool keep : {false, true}) {
        auto c = TwoStates();
        c->AddBool("Flag");
        GameObject& go = world.CreateGameObject(keep ? "Kept" : "Reset");
        Animator& animator = go.AddComponent<Animator>(c);
        animator.keepStateOnDisable = keep;
        animator.Play("B");
        animator.SetBool("Flag", true);
        Frames(1);
        go.SetActive(false);
        go.SetActive(true);
        EXPECT_EQ(animator.GetCurrentStateName(), keep ? "B" : "A") << keep;
        EXPECT_EQ(animator.GetBool("Flag"), keep);
    }
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPass) {
    auto clip = SlideX("Loop", 0, 1, 1.0f, /*loop=*/true);
    clip->Event(0.5f, "Step");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Loop", clip);
    Animator& animator = Attach(c);
    std::vector<std::string> fired;
    animator.onClipEvent.AddListener([&](const std::string& name) { fired.push_back(name); });
    // This stops at 29/60 = 0.483 s, just before the event at 0.5.
    Frames(1 + 29);
    EXPECT_TRUE(fired.empty());
    Frames(2);
    EXPECT_EQ(fired, std::vector<std::string>{"Step"});
    // Now at 91/60 = 1.517 s, the second pass has crossed its event too: one more call, not one
    // for each frame spent after the event time.
    Frames(60);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(AnimatorTest, ClonedAnimatorMovesItsOwnCopy) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Slide", SlideX("Slide", 0, 1, 1, false, "Sheet"));
    Attach(c);
    Frames(1);
    // The copy is made one frame into the run and shows its start time on its first frame, so it
    // has 29 frames of motion when the original has 30. Its path has to resolve below the copy;
    // bound to the original's Sheet, the copied one would not move.
    GameObject& copy = world.Instantiate(rig);
    Frames(30);
    Transform* copiedSheet = copy.transform().Find("Sheet");
    ASSERT_NE(copiedSheet, nullptr);
    EXPECT_NEAR(copiedSheet->LocalPosition().x, 29.0f / 60.0f, 1e-3f);  // a frame behind the original
    EXPECT_NEAR(sheet.transform().LocalPosition().x, 30.0f / 60.0f, 1e-3f);
}
