/*
 * Checks the value a tween shows at given moments under easing, delays, relative ends, speed,
 * loops and pauses. Most tests tween the fixture's single float, step the clock by hand with
 * Tweens::Update and compare it with a worked-out number. Points on the way are compared with a
 * tolerance, while end values are mostly compared exactly. The start value is read when the tween
 * really begins, so several tests change the float after creating the tween.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/math/Color.h"

namespace engine {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, DefaultEaseIsOutQuadAndTheFirstAdvanceUsesTheWholeFrame) {
    TweenValue(10.0f, 1.0f);
    // With OutQuad, a quarter of the time gives 1 - 0.75 * 0.75 = 0.4375 of the way, so 4.375 out
    // of 10.
    const float expected[] = {4.375f, 7.5f, 9.375f, 10.0f};
    for (float e : expected) {
        Tweens::Update(0.25f);
        EXPECT_NEAR(value, e, 1e-5f);
    }
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTiming, EndsExactlyOnTheEndValue) {
    value = 0.1f;
    TweenValue(0.3f, 0.7f).SetEase(Ease::InOutSine);
    // About 1.67 s in uneven fractions of 0.7 s, so no frame is sure to land on the end. The exact
    // comparison below fails if rounding leaves the value a little off 0.3.
    for (int i = 0; i < 100; ++i) Tweens::Update(1.0f / 60.0f);
    EXPECT_EQ(value, 0.3f);
}

TEST_F(TweenTiming, EaseIsAppliedToTheValue) {
    struct Case { Ease ease; float atHalf; };
    const Case cases[] = {{Ease::Linear, 5.0f}, {Ease::InQuad, 2.5f}, {Ease::InBack, -0.876975f},
                          {Ease::OutBack, 10.876975f}, {Ease::InOutBack, 5.0f}};
    for (const Case& c : cases) {
        // The tween starts from whatever value holds, so each case needs it back at 0.
        value = 0.0f;
        TweenValue(10.0f, 2.0f).SetEase(c.ease);
        Tweens::Update(1.0f);
        EXPECT_NEAR(value, c.atHalf, 1e-4f);
        Tweens::KillAll();
    }
}

TEST_F(TweenTiming, StartIsReadWhenTheDelayEnds) {
    TweenValue(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    value = 4.0f;  // moved after the tween was made, before its delay ran out
    Tweens::Update(0.3f);
    EXPECT_EQ(value, 4.0f);
    Tweens::Update(0.3f);  // 0.1 s past the delay
    // The start is the moved value 4, and a tenth of the remaining 6 is 0.6.
    EXPECT_NEAR(value, 4.6f, 1e-5f);
    Tweens::Update(0.9f);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTiming, RelativeEndIsTakenFromTheStart) {
    value = 2.0f;
    TweenValue(3.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
    value = 4.0f;  // the start is read at the first update
    Tweens::Update(0.5f);
    // Start 4 plus 3 makes the end 7, so halfway is 5.5; the 2 held at creation plays no part.
    EXPECT_NEAR(value, 5.5f, 1e-5f);
    Tweens::Update(0.5f);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenTiming, FromJumpsAtOnceAndPlaysBack) {
    struct Case { bool relative; float shownAtOnce; };
    // From swaps the ends: the value jumps to 2, or to 5 + 2 = 7 when relative, and then travels
    // back to 5. Both rounds finish on 5, passing 3.5 and 6 at half time.
    for (const Case& c : {Case{false, 2.0f}, Case{true, 7.0f}}) {
        value = 5.0f;
        TweenValue(2.0f, 1.0f).SetEase(Ease::Linear).From(c.relative);
        EXPECT_EQ(value, c.shownAtOnce);
        Tweens::Update(0.5f);
        EXPECT_NEAR(value, (c.shownAtOnce + 5.0f) / 2.0f, 1e-5f);
        Tweens::Update(0.5f);
        EXPECT_EQ(value, 5.0f);
    }
}

TEST_F(TweenTiming, SpeedBasedDurationIsDistanceOverSpeedAtStart) {
    TweenValue(10.0f, 5.0f).SetSpeedBased().SetEase(Ease::Linear).SetDelay(1.0f);
    value = 20.0f;  // 10 units away when the delay ends: 2 s at 5 units/s
    Tweens::Update(1.0f);
    EXPECT_EQ(value, 20.0f);
    Tweens::Update(1.0f);
    EXPECT_NEAR(value, 15.0f, 1e-5f);
    // 1.99 s of the 2 s are gone, so the tween must still be alive; the next 0.02 s takes it past
    // the end.
    Tweens::Update(0.99f);
    EXPECT_TRUE(Tweens::ActiveCount() == 1);
    Tweens::Update(0.02f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTiming, Loops) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        Ease ease;
        std::vector<std::pair<float, float>> timeValue;  // after advancing to time: value
        bool activeAtEnd;
    };
    // At 1.25 s the second loop is a quarter done: restart shows 2.5 and yoyo shows 7.5 on its way
    // back. Incremental begins its second loop at 10, so 1.5 s gives 15. A yoyo with an even count
    // ends on the start, with an odd count on the end.
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, Ease::Linear, {{0.5f, 5}, {1.25f, 2.5f}, {2.0f, 10}}, false},
        {"yoyo", 2, LoopType::Yoyo, Ease::Linear, {{0.5f, 5}, {1.25f, 7.5f}, {2.0f, 0}}, false},
        // Backwards loops are the forward curve mirrored in time: f(1 - p).
        {"yoyo eased", 2, LoopType::Yoyo, Ease::OutQuad, {{0.25f, 4.375f}, {1.25f, 9.375f}, {1.75f, 4.375f}}, true},
        {"yoyo odd count", 3, LoopType::Yoyo, Ease::Linear, {{1.5f, 5}, {3.0f, 10}}, false},
        {"incremental", 2, LoopType::Incremental, Ease::Linear, {{0.5f, 5}, {1.5f, 15}, {2.0f, 20}}, false},
        {"endless", -1, LoopType::Yoyo, Ease::Linear, {{10.25f, 2.5f}, {11.25f, 7.5f}}, true},
    };
    for (const Case& c : cases) {
        Tweens::KillAll();
        value = 0.0f;
        int steps = 0;
        TweenValue(10.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        float now = 0.0f;
        for (const auto& [time, expected] : c.timeValue) {
            Tweens::Update(time - now);
            now = time;
            EXPECT_NEAR(value, expected, 1e-4f) << c.name << " at " << time;
        }
        EXPECT_EQ(Tweens::ActiveCount() == 1, c.activeAtEnd) << c.name;
        // Each loop lasts 1 s, so the steps equal the whole seconds played: 1 for a case that
        // stops at 1.75 s, and 11 for the endless one, ten of them from its first single update.
        EXPECT_EQ(steps, static_cast<int>(now)) << c.name;
    }
}

TEST_F(TweenTiming, LaterTweensOfTheSameValueAreAppliedLast) {
    TweenValue(10.0f, 1.0f).SetEase(Ease::Linear);
    TweenValue(-10.0f, 1.0f).SetEase(Ease::Linear);
    // The first tween writes 5. The second then starts from 5 and covers half of the 15 units down
    // to -10: 5 - 7.5 = -2.5.
    Tweens::Update(0.5f);
    EXPECT_NEAR(value, -2.5f, 1e-5f);  // the second read 5 as its start and applied after
}

TEST_F(TweenTiming, ZeroDurationCompletesOnTheFirstUpdate) {
    bool completed = false;
    TweenValue(3.0f, 0.0f).OnComplete([&] { completed = true; });
    EXPECT_EQ(value, 0.0f);
    // Creating the tween changes nothing by itself, but an update of no time at all is enough to
    // finish it.
    Tweens::Update(0.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTiming, OtherValueTypes) {
    Vector3 position(1, 1, 1);
    Color color = Color::clear;
    Tweens::To([&] { return position; }, [&](Vector3 p) { position = p; }, Vector3(3, 5, 1), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::white, 1.0f).SetEase(Ease::Linear);
    Quaternion rotation = Quaternion::identity;
    Tweens::ToQuaternion([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Quaternion::Euler(0, 90, 0),
                         1.0f)
        .SetEase(Ease::Linear);
    // Halfway, every channel of the colour is 0.5, alpha included, since clear to white changes
    // all four.
    Tweens::Update(0.5f);
    EXPECT_EQ(position, Vector3(2, 3, 1));
    EXPECT_EQ(color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(rotation == Quaternion::Euler(0, 45, 0));
}

TEST_F(TweenTiming, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tweens::DelayedCall(1.0f, [&] { ++calls; });
    Tweens::Update(0.6f);
    EXPECT_EQ(calls, 0);
    // 1.2 s in total passes the 1 s mark and makes the call; the update after it shows that it is
    // not repeated.
    Tweens::Update(0.6f);
    Tweens::Update(0.6f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTiming, PausedTweensHold) {
    const TweenHandle h = TweenValue(10.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Update(0.25f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_TRUE(h.IsActive());
    // Time spent paused does not count: after Play, another 0.25 s makes 0.5 s of play and a value
    // of 5.
    Tweens::Update(0.5f);
    EXPECT_NEAR(value, 2.5f, 1e-5f);
    h.Play();
    Tweens::Update(0.25f);
    EXPECT_NEAR(value, 5.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
