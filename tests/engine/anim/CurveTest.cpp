// Keyframe curves, gradients and clip time: the values clips and particles are built on.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Curve.h"
#include "engine/anim/Gradient.h"

using namespace engine;

namespace {

// Pins down the sampling rules that clips rely on, by evaluating hand-made curves, gradients and
// tracks at chosen times. The curve tests compare lists of time and value pairs through one
// helper, and two of them sweep the whole curve to catch a dip or an overshoot between keys.
// Several tests pass keys out of time order, since sorting them is the container's job.
struct Sample {
    float time;
    float value;
};

// The time goes into the message because one call checks many samples and the line number alone
// would not tell which failed.
void ExpectSamples(const Curve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at t = " << s.time;
}

}  // namespace

TEST(CurveTest, LinearKeysInterpolateStraightAndHoldBeyondTheEnds) {
    const Curve curve = Curve::Linear({{0.0f, 0.0f}, {1.0f, 2.0f}, {3.0f, -2.0f}});
    // From (1, 2) to (3, -2) the slope is -2, so 2.0 gives 0 and 2.5 gives -1. Outside the keys
    // the end values hold; the end slope is not continued.
    ExpectSamples(curve, {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.5f}, {1.0f, 2.0f}, {2.0f, 0.0f}, {2.5f, -1.0f},
                          {3.0f, -2.0f}, {9.0f, -2.0f}});
}

TEST(CurveTest, SmoothTwoKeysEaseInAndOut) {
    // Flat ends make the Hermite segment the smoothstep 3s² - 2s³.
    const Curve curve = Curve::Smooth({{0.0f, 0.0f}, {2.0f, 1.0f}});
    // Here s is time / 2: at 0.5, s = 0.25 and 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    ExpectSamples(curve, {{0.0f, 0.0f}, {0.5f, 0.15625f}, {1.0f, 0.5f}, {1.5f, 0.84375f}, {2.0f, 1.0f}});
}

TEST(CurveTest, SmoothInteriorKeyPassesThroughWithTheNeighboursSlope) {
    const Curve curve = Curve::Smooth({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}});
    // The slope runs between the two neighbours, (2 - 0) / (2 - 0) = 1, and is the same on both
    // sides so that the curve has no kink.
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 1.0f);
    ExpectSamples(curve, {{1.0f, 1.0f}});
    // Rising all the way: no dip below the previous sample anywhere.
    float previous = -1.0f;
    for (float t = 0.0f; t <= 2.0f; t += 0.05f) {
        EXPECT_GE(curve.Evaluate(t), previous - 1e-6f);
        previous = curve.Evaluate(t);
    }
}

TEST(CurveTest, SmoothPeakDoesNotOvershoot) {
    // Both neighbours are at 0, so the slope between them is 0 and the curve is flat at its peak.
    // Any other shared slope would lift it above 1 on one side of the key. The uneven spacing
    // makes the fall much steeper than the rise.
    const Curve curve = Curve::Smooth({{0.0f, 0.0f}, {1.0f, 1.0f}, {1.2f, 0.0f}});
    for (float t = 0.0f; t <= 1.2f; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.0f + 1e-6f) << t;
}

TEST(CurveTest, AddKeyKeepsOrderAndReplacesSameTime) {
    Curve curve;
    // A curve without keys evaluates to 0 at any time.
    EXPECT_EQ(curve.Evaluate(3.0f), 0.0f);
    curve.AddKey(1.0f, 10.0f, Interpolation::Linear);
    curve.AddKey(0.0f, 0.0f, Interpolation::Linear);
    // Replaces the value 10 set above, so the midpoint is 2; with the old key it would be 5.
    curve.AddKey(1.0f, 4.0f, Interpolation::Linear);
    ASSERT_EQ(curve.Keys().size(), 2u);
    ExpectSamples(curve, {{0.5f, 2.0f}, {1.0f, 4.0f}});
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsOutside) {
    const Gradient g({{1.0f, Color(0, 0, 1, 0)}, {0.0f, Color(1, 0, 0, 1)}});
    EXPECT_EQ(g.Evaluate(-1.0f), Color(1, 0, 0, 1));
    // Alpha is blended like the other channels, from 1 to 0.
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(g.Evaluate(2.0f), Color(0, 0, 1, 0));
    // A gradient without keys is white, which leaves a colour multiplied by it unchanged.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white);
}

// TimeAt turns normalized time into seconds within the clip. With no length given, the last key
// sets the duration, and times outside 0 to 1 are clamped: 1.7 gives 2 s, not 3.4 s.
TEST(AnimationClipTest, DurationAndTimeForLoopingAndHeldClips) {
    AnimationClip held("Held");
    held.Position("", {{0.0f, Vector3::zero}, {2.0f, Vector3::one}});
    EXPECT_FLOAT_EQ(held.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(held.TimeAt(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(held.TimeAt(1.7f), 2.0f);
    EXPECT_FLOAT_EQ(held.TimeAt(-0.5f), 0.0f);

    AnimationClip looping("Loop", 4.0f, true);  // the given length beats the last key
    looping.Position("", {{0.0f, Vector3::zero}, {2.0f, Vector3::one}});
    EXPECT_FLOAT_EQ(looping.Duration(), 4.0f);
    // Only the fraction of the pass counts: 0.25 * 4 s = 1 s. A whole number such as 2.0 lands on
    // the start of the next pass, not on the end of the last.
    EXPECT_FLOAT_EQ(looping.TimeAt(1.25f), 1.0f);
    EXPECT_FLOAT_EQ(looping.TimeAt(2.0f), 0.0f);
}

// A flag holds the value of the latest key at or before the asked time, so a change takes effect
// exactly at its key.
TEST(AnimationClipTest, ActiveTrackSteps) {
    AnimationClip clip("Blink");
    clip.Active("Lid", {{0.5f, false}, {0.0f, true}, {1.0f, true}});
    const ActiveTrack& track = clip.activeTracks[0];
    EXPECT_TRUE(track.Evaluate(0.49f));
    EXPECT_FALSE(track.Evaluate(0.5f));
    EXPECT_FALSE(track.Evaluate(0.99f));
    EXPECT_TRUE(track.Evaluate(1.0f));
}
