// The tutorial hand that follows the finger and the hint that steps aside while the
// screen is touched, driven through real pointer input.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/ui/FakeHand.h"
#include "game/core/ui/Tutorials.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Sends presses, moves and releases to a hand image and to a tutorial hint, then checks what the
// player would see. The hand follows the pointer only while it is down, and its fade in, sprite
// change and fade out are checked by counting frames of 1/64 s. The hint has no fade: it is off
// from press to release.
class FakeHandTest : public WorldFixture {
protected:
    FakeHandTest() {
        auto& canvas = MakeCanvas();
        image = &Box("Hand", canvas, {100, 100}, {120, 160}).gameObject().AddComponent<engine::Image>();
        image->raycastTarget = false;
        image->color.a = 0;
        hand = &canvas.gameObject().AddComponent<FakeHand>();
        hand->image = image;
        // Two empty sprites are enough, since the tests compare pointers and never draw them.
        hand->nonClick = std::make_shared<engine::Sprite>();
        hand->click = std::make_shared<engine::Sprite>();
        image->sprite = hand->nonClick;
        Frames();
    }
    engine::Vector2 HandAt() const { return static_cast<engine::Vector2>(image->transform().Position()); }

    engine::Image* image;
    FakeHand* hand;
};

TEST_F(FakeHandTest, PressFadesInThenPresses_HoldFollows_ReleaseRestsAndFadesOut) {
    Down({300, 500});
    EXPECT_EQ(HandAt(), engine::Vector2(300, 500));
    // The press itself runs one frame, so the 0.1 s fade in is (1/64) / 0.1 = 0.15625 of the way.
    EXPECT_NEAR(image->color.a, OutQuad((1.0f / 64) / 0.1f), 1e-5f);
    EXPECT_EQ(image->sprite, hand->nonClick);
    MoveTo({320, 540});
    EXPECT_EQ(HandAt(), engine::Vector2(320, 540));
    // With the press and the move this makes seven frames, about 0.109 s, so the fade in is over
    // and the pressed sprite is in place.
    Frames(5);  // 0.1 s down
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_EQ(image->sprite, hand->click);

    Up({400, 600});
    EXPECT_EQ(image->sprite, hand->nonClick);
    EXPECT_EQ(HandAt(), engine::Vector2(320, 540));  // released, no longer following
    Frames(15);  // 0.25 s of the fade out
    EXPECT_NEAR(image->color.a, 1 - OutQuad(0.5f), 1e-5f);
    Frames(16);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(FakeHandTest, ATapShorterThanTheFadeInEndsOnTheRestingHand) {
    Down({300, 500});
    Up({300, 500});
    // The tap ends before the 0.1 s fade in does. The change to the pressed sprite must not arrive
    // late and replace the resting one.
    Frames(40);
    EXPECT_EQ(image->sprite, hand->nonClick);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(FakeHandTest, WithoutAnImageNothingHappens) {
    // Only the hand's own reference is cleared; the fixture still holds the image and can check
    // that it neither moved nor appeared.
    hand->image = {};
    Down({300, 500});
    Up({300, 500});
    EXPECT_EQ(HandAt(), engine::Vector2(100, 100));
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

using TutorialsTest = WorldFixture;

TEST_F(TutorialsTest, TheHintHidesWhileThePointerIsDown) {
    auto& hint = engine::CreateGameObject("Hand Hint");
    // The component sits on an object of its own, which stays active while the hint is hidden and
    // so can show it again.
    engine::CreateGameObject("Tutorials").AddComponent<Tutorials>().go = &hint;
    Frames();
    EXPECT_TRUE(hint.activeSelf());
    Down({200, 200});
    EXPECT_FALSE(hint.activeSelf());
    MoveTo({400, 300});
    EXPECT_FALSE(hint.activeSelf());
    Up({400, 300});
    EXPECT_TRUE(hint.activeSelf());
}

}  // namespace
}  // namespace bindery::test
