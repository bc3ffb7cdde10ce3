/*
 * Pins down which tween callbacks fire, in what order, and what happens when tweens are killed or
 * created from inside them. Logged builds a tween that appends a word to the shared log for each
 * event, so a test advances time with Tweens::Update and compares the whole list. Clearing the log
 * midway limits a check to the events that follow. Several tests replace one of the logging
 * handlers with their own, which drops that handler's usual entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine {
namespace {

class TweenCallbacks : public TweenTest {
protected:
    // A tween whose every callback and every value write is logged.
    TweenHandle Logged(float end, float duration, const std::string& tag = "") {
        // Reading the value is not logged, only writing it. The handlers hold their own copy of
        // tag, which keeps two logged tweens apart in one log.
        return Tweens::To([this] { return value; },
                          [this, tag](float v) {
                              value = v;
                              log.push_back(tag + "value");
                          },
                          end, duration)
            .OnStart([this, tag] { log.push_back(tag + "start"); })
            .OnUpdate([this, tag] { log.push_back(tag + "update"); })
            .OnStepComplete([this, tag] { log.push_back(tag + "step"); })
            .OnComplete([this, tag] { log.push_back(tag + "complete"); });
    }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TweenCallbacks, OrderWithinAnUpdate) {
    Logged(1.0f, 1.0f);
    Tweens::Update(0.5f);
    EXPECT_EQ(log, (Log{"start", "value", "update"}));
    log.clear();
    // This reaches the full 1.0 s: "start" does not come again, and the end of the only loop
    // raises "step" before "complete".
    Tweens::Update(0.5f);
    EXPECT_EQ(log, (Log{"value", "update", "step", "complete"}));
}

TEST_F(TweenCallbacks, OneFrameOverManyLoopsRaisesEveryStep) {
    Logged(1.0f, 0.25f).SetLoops(3);
    // Three loops of 0.25 s take 0.75 s and fit in this one frame. The value is written once, yet
    // each finished loop still raises its own step.
    Tweens::Update(1.0f);
    EXPECT_EQ(log, (Log{"start", "value", "update", "step", "step", "step", "complete"}));
}

TEST_F(TweenCallbacks, StartWaitsForTheDelay) {
    Logged(1.0f, 1.0f).SetDelay(0.5f);
    Tweens::Update(0.4f);
    EXPECT_TRUE(log.empty());
    // 0.4 + 0.2 = 0.6 s, which is 0.1 s past the delay, so the tween starts and advances in the
    // same update.
    Tweens::Update(0.2f);
    EXPECT_EQ(log, (Log{"start", "value", "update"}));
}

TEST_F(TweenCallbacks, KillingATargetDoesNotCompleteIt) {
    Logged(1.0f, 1.0f).SetTarget(42, nullptr).SetEase(Ease::Linear);
    Logged(1.0f, 1.0f, "other ");  // no target: untouched
    Tweens::Update(0.5f);
    log.clear();
    EXPECT_EQ(Tweens::Kill(42), 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::Kill(0), 0);  // "no target" is not a target
    Tweens::Update(0.25f);
    EXPECT_EQ(log, (Log{"other value", "other update"}));
}

TEST_F(TweenCallbacks, KillWithCompleteJumpsToTheEnd) {
    Logged(8.0f, 1.0f).SetTarget(7, nullptr);
    Tweens::Update(0.25f);
    log.clear();
    // "start" is absent from the expected log because it fired in the update above; the jump to 8
    // raises only the remaining events.
    EXPECT_EQ(Tweens::Kill(7, true), 1);
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(log, (Log{"value", "update", "step", "complete"}));
}

TEST_F(TweenCallbacks, KillWithCompleteBeforeTheStartStillStartsFirst) {
    // No Update runs in this test: Kill(true) skips the 5 s delay and raises the full sequence
    // before it returns.
    Logged(8.0f, 1.0f).SetDelay(5.0f).Kill(true);
    EXPECT_EQ(log, (Log{"start", "value", "update", "step", "complete"}));
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenCallbacks, ADeadTargetDiesSilently) {
    bool alive = true;
    Logged(1.0f, 1.0f).SetTarget(3, [&] { return alive; });
    Tweens::Update(0.5f);
    const float shown = value;
    log.clear();
    alive = false;
    // The predicate now returns false, so the tween is dropped without a last write, though this
    // update would have brought it to its end.
    Tweens::Update(0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(value, shown);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenCallbacks, AHandleIsANoOpOnceTheTweenIsGone) {
    const TweenHandle h = Logged(1.0f, 0.5f);
    Tweens::Update(1.0f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    log.clear();
    // Each call on the stale handle must do nothing and still return something to chain on. FAIL
    // would fire if the new OnComplete were ever attached and raised.
    h.SetDelay(1.0f).SetEase(Ease::InBack).OnComplete([] { FAIL(); }).Kill(true);
    Tweens::Update(1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenCallbacks, TweensMadeInACallbackStartOnTheNextFrame) {
    float second = 0.0f;
    Logged(1.0f, 0.5f).OnComplete([&] {
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 4.0f, 1.0f).SetEase(Ease::Linear);
    });
    // The new tween is already counted as active but has not moved. The next 0.5 s takes it
    // halfway to 4, which gives 2.
    Tweens::Update(0.5f);
    EXPECT_EQ(second, 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Tweens::Update(0.5f);
    EXPECT_NEAR(second, 2.0f, 1e-5f);
}

TEST_F(TweenCallbacks, ChainsOfCompletionsRunFrameByFrame) {
    // The "sequence by chained callbacks" pattern: each step starts the next.
    std::vector<int> finished;
    // The lambda reaches step by reference to call itself, so step must outlive the updates below;
    // i is copied because each callback needs its own number.
    std::function<void(int)> step = [&](int i) {
        TweenValue(static_cast<float>(i), 0.1f).OnComplete([&, i] {
            finished.push_back(i);
            if (i < 3) step(i + 1);
        });
    };
    step(1);
    // Three frames are enough for the chain; the others show that nothing runs after the third
    // step.
    for (int frame = 0; frame < 10; ++frame) Tweens::Update(0.1f);
    EXPECT_EQ(finished, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenCallbacks, KillingInsideCallbacksIsSafe) {
    // Kills a later tween, then itself, from its own update.
    TweenHandle self;
    // self is captured by reference and filled in before the first Update, so the callback sees
    // the real handle. This handler replaces the one from Logged, hence a single "update" in the
    // log.
    self = Logged(1.0f, 1.0f).OnUpdate([&] {
        Tweens::Kill(9);
        self.Kill();
        log.push_back("update");
    });
    float other = 0.0f;
    const TweenHandle victim =
        Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetTarget(9, nullptr);
    float third = 0.0f;
    Tweens::To([&] { return third; }, [&](float v) { third = v; }, 1.0f, 1.0f);
    Tweens::Update(0.5f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(self.IsActive());
    // The victim was created later, so it was killed before its turn in this pass and never wrote
    // a value.
    EXPECT_EQ(other, 0.0f);
    EXPECT_GT(third, 0.0f);  // the pass went on past the killed ones
    EXPECT_EQ(log, (Log{"start", "value", "update"}));
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenCallbacks, KillAllInsideACallbackStopsTheRestOfTheFrame) {
    float later = 0.0f;
    Logged(1.0f, 1.0f).OnUpdate([] { Tweens::KillAll(); });
    Tweens::To([&] { return later; }, [&](float v) { later = v; }, 1.0f, 1.0f);
    Tweens::Update(0.5f);
    EXPECT_EQ(later, 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenCallbacks, CompletingItselfFromItsOwnUpdateFinishesOnce) {
    TweenHandle self;
    self = Logged(5.0f, 1.0f).OnUpdate([&] {
        log.push_back("update");
        self.Kill(true);
    });
    // The first value and update come from the normal advance to 0.25 s. Kill(true) then writes 5
    // and raises update again, whose own nested Kill(true) adds nothing, so step and complete
    // appear once.
    Tweens::Update(0.25f);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(log, (Log{"start", "value", "update", "value", "update", "step", "complete"}));
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenCallbacks, KillById) {
    Logged(1.0f, 1.0f).SetId("CreateStep");
    Logged(1.0f, 1.0f, "other ").SetId("Other");
    EXPECT_EQ(Tweens::KillById("CreateStep"), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillById("CreateStep"), 0);
}

}  // namespace
}  // namespace engine
