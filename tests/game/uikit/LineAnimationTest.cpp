// The scrolling, fading line: offset per second, the delayed fade, and a line that is
// gone before its fade is due.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "game/core/CooldownManager.h"
#include "game/core/ui/LineAnimation.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Runs a line's scroll and fade frame by frame and reads the results from its material. The test
// and the line hold the same material, so the values can still be read after the line is
// destroyed. The fade is delayed through static cooldown state, which the fixture resets on both
// sides of a test so that no pending fade reaches the next one.
class LineAnimationTest : public WorldFixture {
protected:
    LineAnimationTest() {
        engine::Application::Reset();
        CooldownManager::ResetStatics();
        material = std::make_shared<engine::Material>(engine::ShaderKind::UnlitTransparent, engine::Color(1, 0.6f, 0.8f, 0.3f));
        line = &engine::CreateGameObject("Cut Line").AddComponent<LineAnimation>();
        line->material = material;
    }
    ~LineAnimationTest() override { CooldownManager::ResetStatics(); }

    std::shared_ptr<engine::Material> material;
    LineAnimation* line;
};

TEST_F(LineAnimationTest, ScrollsOneTextureWidthPerSecondAndFadesAfterASecond) {
    Frames();
    EXPECT_FLOAT_EQ(material->color.a, 1);
    Frames(31);  // 0.5 s
    EXPECT_FLOAT_EQ(material->mainTextureOffset.x, 0.5f);
    EXPECT_FLOAT_EQ(material->mainTextureOffset.y, 0);
    // 1 + 31 + 28 frames are 60, or 60/64 = 0.9375 s, just short of the one-second delay.
    Frames(28);  // 0.9375 s: not yet
    EXPECT_FLOAT_EQ(material->color.a, 1);
    Frames(40);  // 1.5625 s: the half-second fade is over
    EXPECT_FLOAT_EQ(material->color.a, 0);
    EXPECT_EQ(material->color.r, 1);
}

TEST_F(LineAnimationTest, FadeStartsOpaqueAndReachesClearInHalfASecond) {
    Frames();
    // An alpha other than 1, so the jump to opaque made by Fade itself can be seen before any
    // frame runs.
    material->color.a = 0.4f;
    line->Fade();
    EXPECT_FLOAT_EQ(material->color.a, 1);
    Frames(16);
    EXPECT_NEAR(material->color.a, 1 - OutQuad(0.5f), 1e-5f);
    Frames(16);
    EXPECT_FLOAT_EQ(material->color.a, 0);
}

TEST_F(LineAnimationTest, ALineGoneBeforeItsFadeLeavesTheSharedMaterialAlone) {
    Frames();
    engine::Destroy(line->gameObject());
    // 100 frames are 1.5625 s, past both the delay and the fade, so a fade still pending would
    // have shown.
    Frames(100);
    EXPECT_FLOAT_EQ(material->color.a, 1);
}

TEST_F(LineAnimationTest, WithoutAMaterialItStillRuns) {
    line->material = nullptr;
    Frames(100);
    line->Fade();
    Frames();
    // The line lost the material before its first frame, so the fixture's starting alpha of 0.3 is
    // untouched.
    EXPECT_FLOAT_EQ(material->color.a, 0.3f);
}

}  // namespace
}  // namespace bindery::test
