// Colour tweens of UI graphics: the channels they touch, killing, and a graphic that
// is destroyed under its tween.
#include <gtest/gtest.h>

#include "game/core/ui/UiTweens.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Runs fades and colour tweens on an Image built afresh for each test, stepping the fixture's
// world by whole frames and comparing the colour at exact times.
class UiTweensTest : public WorldFixture {
protected:
    UiTweensTest() { image = &Box("Badge", MakeCanvas(), {100, 100}, {50, 50}).gameObject().AddComponent<engine::Image>(); }
    engine::Image* image;
};

TEST_F(UiTweensTest, FadeMovesOnlyAlphaAndColorMovesEveryChannel) {
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    DOFade(*image, 0.0f, 0.5f);
    Frames(16);
    // 16 frames are 0.25 s, half the fade: OutQuad(0.5) is 0.75, leaving alpha 0.25.
    EXPECT_EQ(image->color, engine::Color(0.2f, 0.4f, 0.6f, 1 - OutQuad(0.5f)));
    Frames(16);
    EXPECT_EQ(image->color, engine::Color(0.2f, 0.4f, 0.6f, 0.0f));

    DOColor(*image, {1, 1, 1, 1}, 1.0f).SetEase(engine::Ease::Linear);
    Frames(16);
    // A quarter of the way from the faded colour to white: red is 0.2 + 0.8 * 0.25 = 0.4.
    EXPECT_EQ(image->color, engine::Color(0.4f, 0.55f, 0.7f, 0.25f));
    // The finished fade no longer counts, so only the colour tween is killed.
    EXPECT_EQ(DOKill(*image), 1);
    Frames(16);
    EXPECT_EQ(image->color, engine::Color(0.4f, 0.55f, 0.7f, 0.25f));
}

TEST_F(UiTweensTest, ATweenOfADestroyedGraphicDiesSilently) {
    bool completed = false;
    DOFade(*image, 0.0f, 0.5f).OnComplete([&] { completed = true; });
    Frames(4);
    engine::Destroy(image->gameObject());
    // Runs past frame 32, where the fade would have completed.
    Frames(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace bindery::test
