// The fader and tutorial-hand prefabs as a scene builder makes them: what covers the
// screen, what catches taps, and that the parts are wired to each other.
#include <gtest/gtest.h>

#include "content/prefabs/FakeHand.h"
#include "content/prefabs/Fader.h"
#include "engine/ui/Button.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

class UiPrefabsTest : public WorldFixture {
protected:
    UiPrefabsTest() {
        canvas = &MakeCanvas();
        auto& button = Box("Play Button", *canvas, {540, 400}, {300, 150}).gameObject().AddComponent<engine::Image>();
        button.gameObject().AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
    }
    void Tap() { WorldFixture::Tap({540, 400}); }  // on the button
    engine::RectTransform* canvas;
    int clicks = 0;
};

TEST_F(UiPrefabsTest, TheFaderCoversTheWholeScreenAndClearsByItself) {
    FadeImage& fader = content::BuildFader(world.ActiveScene(), canvas);
    EXPECT_EQ(FadeImage::Instance(), &fader);
    ASSERT_TRUE(fader.image);
    ASSERT_NE(fader.image->sprite, nullptr);
    const auto corners = fader.image->rectTransform()->GetWorldCorners();
    ExpectNear(corners[0], {0, 0, 0}, 1e-3f);
    ExpectNear(corners[2], {1080, 1920, 0}, 1e-3f);
    EXPECT_FLOAT_EQ(fader.image->color.a, 1);
    Tap();  // pressed on the first frame, before the fade in lets taps through
    EXPECT_EQ(clicks, 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(fader.image->color.a, 0);
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPrefabsTest, AFaderWithoutAutoFadeInStartsClearAndOpenToTaps) {
    FadeImage& fader = content::BuildFader(world.ActiveScene(), canvas, false);
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(fader.image->color.a, 0);
}

TEST_F(UiPrefabsTest, TheHandShowsOnPressWithoutCatchingTheTap) {
    FakeHand& hand = content::BuildFakeHand(world.ActiveScene(), canvas);
    ASSERT_TRUE(hand.image);
    ASSERT_NE(hand.nonClick, nullptr);
    ASSERT_NE(hand.click, nullptr);
    EXPECT_FLOAT_EQ(hand.image->color.a, 0);
    Down({540, 400});
    Frames(8);
    EXPECT_EQ(hand.image->sprite, hand.click);
    EXPECT_FLOAT_EQ(hand.image->color.a, 1);
    EXPECT_EQ(static_cast<engine::Vector2>(hand.image->transform().Position()), engine::Vector2(540, 400));
    Up({540, 400});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace bindery::test
