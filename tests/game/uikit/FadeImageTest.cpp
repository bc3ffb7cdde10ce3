// The scene fader: values at given times, who catches the taps, callbacks and the
// instance.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "game/core/ui/FadeImage.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Drives a full-screen fader over a clickable button and checks its alpha, its blocking of taps
// and its callbacks. The fader shares its Image with the fixture, so a test reads colour and
// raycastTarget straight from that image while the click count tells whether a tap got through. A
// frame lasts 1/64 s, which lets the tests name exact points on the OutQuad curve: 16 frames are
// 0.25 s.
class FadeImageTest : public WorldFixture {
protected:
    FadeImageTest() {
        canvas = &MakeCanvas();
        auto& buttonImage = Box("Level Button", *canvas, {540, 400}, {300, 150}).gameObject().AddComponent<engine::Image>();
        buttonImage.gameObject().AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
        image = &FullScreen("Fader", *canvas).gameObject().AddComponent<engine::Image>();
        // A tinted, clear start colour, so that both a change to white and no change at all can be
        // told from the starting state.
        image->color = {0.9f, 0.8f, 1.0f, 0.0f};
        image->raycastTarget = false;
    }
    FadeImage& MakeFader(bool autoFadeIn) {
        auto& fader = image->gameObject().AddComponent<FadeImage>();
        // Set after the component is added but before a frame runs, which is early enough for the
        // automatic fade to see them.
        fader.autoFadeIn = autoFadeIn;
        fader.image = image;
        return fader;
    }
    void Tap() { WorldFixture::Tap({540, 400}); }  // on the button

    engine::RectTransform* canvas;
    engine::Image* image;
    int clicks = 0;
};

TEST_F(FadeImageTest, AutoFadeInStartsOpaqueWhiteAndClearsOverHalfASecond) {
    MakeFader(true);
    Frames();
    EXPECT_EQ(engine::Color(image->color.r, image->color.g, image->color.b, 1), engine::Color::white);
    // One frame of a half-second fade is (1/64) / 0.5 = 1/32 of the way.
    EXPECT_NEAR(image->color.a, 1 - OutQuad(1.0f / 32), 1e-5f);
    EXPECT_FALSE(image->raycastTarget);
    Frames(15);  // 0.25 s
    EXPECT_NEAR(image->color.a, 1 - OutQuad(0.5f), 1e-5f);
    Frames(16);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(FadeImageTest, WithoutAutoFadeInNothingMoves) {
    MakeFader(false);
    // 40 frames are 0.625 s, longer than the automatic fade would take.
    Frames(40);
    EXPECT_EQ(image->color, engine::Color(0.9f, 0.8f, 1.0f, 0.0f));
}

TEST_F(FadeImageTest, FadeOutCoversTheSceneAndSwallowsTapsMeantForTheButtons) {
    FadeImage& fader = MakeFader(false);
    Frames();
    Tap();
    EXPECT_EQ(clicks, 1);

    int done = 0;
    fader.FadeOut(0.25f, [&] { ++done; });
    EXPECT_TRUE(image->raycastTarget);
    Tap();  // two frames into the fade: already blocked
    EXPECT_EQ(clicks, 1);
    Frames(6);  // 0.125 s
    EXPECT_NEAR(image->color.a, OutQuad(0.5f), 1e-5f);
    EXPECT_EQ(done, 0);
    // Two frames from the tap, six and now eight make 16, the full 0.25 s, so the fade ends and
    // calls back here.
    Frames(8);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_EQ(done, 1);
    Tap();
    EXPECT_EQ(clicks, 1);
    Frames(20);
    EXPECT_EQ(done, 1);

    fader.FadeIn(0.5f);
    // Taps pass as soon as the fade in begins, while the image is still mostly opaque.
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(FadeImageTest, ANewFadeReplacesTheRunningOneAndOnlyItCallsBack) {
    FadeImage& fader = MakeFader(false);
    std::vector<const char*> done;
    fader.FadeIn(0.5f, [&] { done.push_back("in"); });
    Frames(8);
    const float midway = image->color.a;
    fader.FadeOut(0.5f, [&] { done.push_back("out"); });
    Frames(16);  // 0.25 s of the fade out, from where the fade in stood
    // The new fade starts from the alpha it finds, not from 0. With a midway of 0.6, half the time
    // gives 0.6 + 0.4 * 0.75 = 0.9.
    EXPECT_NEAR(image->color.a, midway + (1 - midway) * OutQuad(0.5f), 1e-5f);
    Frames(40);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_EQ(done, (std::vector<const char*>{"out"}));
}

TEST_F(FadeImageTest, WithoutAnImageTheCallbackStillRunsOnTheNextFrame) {
    FadeImage& fader = MakeFader(false);
    fader.image = {};
    int done = 0;
    fader.FadeOut(0.25f, [&] { ++done; });
    // With no image there is no running fade to replace, so this second call does not cancel the
    // callback of the first.
    fader.FadeIn(0.25f);
    EXPECT_EQ(done, 0);
    Frames();
    EXPECT_EQ(done, 1);
}

TEST_F(FadeImageTest, TheLastFaderCreatedIsTheInstanceUntilItIsGone) {
    FadeImage& first = MakeFader(false);
    EXPECT_EQ(FadeImage::Instance(), &first);
    auto& second = engine::CreateGameObject("Second Fader").AddComponent<FadeImage>();
    EXPECT_EQ(FadeImage::Instance(), &second);
    engine::Destroy(second.gameObject());
    Frames();
    // The instance becomes null and does not fall back to the first fader, though that one still
    // exists.
    EXPECT_EQ(FadeImage::Instance(), nullptr);
}

}  // namespace
}  // namespace bindery::test
