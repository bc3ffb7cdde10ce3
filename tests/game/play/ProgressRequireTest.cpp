// The step progress bar and the requirement badge with its emoji bursts.
#include <gtest/gtest.h>
#include <cstdlib>

#include "PlayFixture.h"

using namespace bindery;
using namespace bindery::test;

namespace {

// Sprays at the badge every frame, as the spray does while it hits the reaction area.
class Sprayer : public engine::Behaviour<Sprayer> {
public:
    engine::Ref<Require> badge;
    Emoji emoji = Emoji::Happy;
    std::vector<int> burstFrames;  // frames on which the happy burst grew

protected:
    void Update() override {
        // Burst particles don't expire during a test, so a higher count after Emit means that a
        // burst left on this frame.
        int before = badge->particleHappy->ParticleCount();
        badge->Emit(emoji);
        if (badge->particleHappy->ParticleCount() > before) burstFrames.push_back(engine::Time::frameCount);
    }
};

// The tests call the bar and the badge directly, so a one-step level is enough, and frames run
// only where the burst rate is tested.
class ProgressAndBadge : public PlayFixture {
protected:
    ProgressAndBadge() { Build(MakeLevel({StateType::End})); }  // scene parts only; GameState is not started
    std::shared_ptr<engine::Sprite> Icon(const char* name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        return sprite;
    }
    std::vector<bool> Done() const {
        std::vector<bool> done;
        for (const auto& item : progress->items) done.push_back(item->mask->activeSelf());
        return done;
    }
};

}  // namespace

TEST_F(ProgressAndBadge, NextMarksTheFirstItemsAndNeverTakesAMarkBack) {
    for (const char* name : {"a", "b", "c"}) progress->Add(Icon(name));
    // The argument is a count from the first item, not a step forward: Next(2) marks a and b, and
    // Next(1) afterwards leaves both marked.
    progress->Next(2);
    EXPECT_EQ(Done(), (std::vector<bool>{true, true, false}));
    progress->Next(1);
    EXPECT_EQ(Done(), (std::vector<bool>{true, true, false}));
    progress->Next(10);  // more than there are: all of them
    EXPECT_EQ(Done(), (std::vector<bool>{true, true, true}));
}

TEST_F(ProgressAndBadge, SetItemImageChangesOneIconAndIgnoresOtherIndexes) {
    for (const char* name : {"a", "b"}) progress->Add(Icon(name));
    progress->SetItemImage(1, Icon("spring"));
    // With two items the valid indexes are 0 and 1, so 2 is just past the end and -1 just before
    // the start.
    progress->SetItemImage(2, Icon("nowhere"));
    progress->SetItemImage(-1, Icon("nowhere"));
    EXPECT_EQ(progress->items[0]->image->sprite->name, "a");
    EXPECT_EQ(progress->items[1]->image->sprite->name, "spring");
}

TEST_F(ProgressAndBadge, EachItemIsItsOwnCopyOfTheTemplate) {
    progress->Add(Icon("a"));
    progress->Add(Icon("b"));
    ProgressItem* first = progress->items[0].Get();
    ProgressItem* second = progress->items[1].Get();
    // If the copies still shared one mask, marking one item would mark them all.
    EXPECT_NE(first->mask.Get(), second->mask.Get());
    EXPECT_TRUE(first->mask->transform().IsChildOf(first->transform()));
    first->SetDone();
    EXPECT_FALSE(second->mask->activeSelf());
    EXPECT_FALSE(progress->item->GetComponent<ProgressItem>()->mask->activeSelf());
}

TEST_F(ProgressAndBadge, InitShowsTheBadgeAndAlwaysClearsTheTick) {
    // Starts from the opposite of what Init must leave: sticker hidden and tick shown, on a badge
    // that Build made inactive.
    require->sticker->gameObject().SetActive(false);
    require->SetDone();
    require->Init(Icon("preview"));
    EXPECT_TRUE(require->gameObject().activeSelf());
    EXPECT_TRUE(require->sticker->gameObject().activeSelf());
    EXPECT_EQ(require->sticker->sprite->name, "preview");
    EXPECT_FALSE(require->check->activeSelf());
    require->SetDone();
    EXPECT_TRUE(require->check->activeSelf());
    require->Hide();
    EXPECT_FALSE(require->gameObject().activeSelf());
}

TEST_F(ProgressAndBadge, BurstsLeaveOnlyOnFramesThatAreAMultipleOfTheRate) {
    require->Show();
    require->rate = 3;
    auto& sprayer = engine::CreateGameObject("Spray").AddComponent<Sprayer>();
    sprayer.badge = require;
    Frames(10);
    // The fixture reset the clock, so the ten frames count from 1 to 10, and a rate of 3 lets
    // bursts out on 3, 6 and 9. With emitCount at 3 that makes 9 particles.
    EXPECT_EQ(sprayer.burstFrames, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(require->particleHappy->ParticleCount(), 3 * require->emitCount);
    EXPECT_EQ(require->particleAngry->ParticleCount(), 0);
}

// The emoji is a plain int so that a case can hold a value outside the enum. The last two fields
// are the particle counts expected after one Emit.
struct EmitCase {
    int rate;
    int emoji;
    int happy;
    int angry;
};

class EmojiBursts : public ProgressAndBadge, public ::testing::WithParamInterface<EmitCase> {};

TEST_P(EmojiBursts, EachEmojiHasItsOwnBurst) {
    const EmitCase c = GetParam();
    // Rate 1 divides every frame number, so a single call is enough for a burst of 4. A rate of 0
    // has to be ruled out before any remainder is taken, since integer modulo by zero is
    // undefined.
    require->rate = c.rate;
    require->emitCount = 4;
    require->Emit(static_cast<Emoji>(c.emoji));
    EXPECT_EQ(require->particleHappy->ParticleCount(), c.happy);
    EXPECT_EQ(require->particleAngry->ParticleCount(), c.angry);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EmojiBursts,
                         ::testing::Values(EmitCase{1, 0, 0, 4},   // Angry = 0
                                           EmitCase{1, 1, 4, 0},   // Happy = 1
                                           EmitCase{1, 2, 0, 0},   // no such emoji
                                           EmitCase{0, 1, 0, 0},   // rate 0: never
                                           EmitCase{-2, 1, 0, 0}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // the minus sign is spelled out: rate -2 with emoji 1 becomes
                             // RateMinus2Emoji1.
                             const auto& c = info.param;
                             return "Rate" + std::string(c.rate < 0 ? "Minus" : "") + std::to_string(std::abs(c.rate)) +
                                    "Emoji" + std::to_string(c.emoji);
                         });
