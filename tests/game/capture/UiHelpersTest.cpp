// Sprites from textures, and one edge inset at a time of a stretched UI rectangle.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/capture/RectTransformExtensions.h"
#include "game/core/capture/SpriteExtenstion.h"

using namespace engine;
using namespace bindery;

namespace {

TEST(SpriteExtenstionTest, ConvertToSpriteShowsTheWholeTextureAroundItsCentre) {
    auto texture = std::make_shared<Texture>(300, 200);
    const std::shared_ptr<Sprite> sprite = SpriteExtenstion::ConvertToSprite(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect, Rect(0, 0, 300, 200));
    EXPECT_EQ(sprite->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(SpriteExtenstion::ConvertToSprite(nullptr), nullptr);
}

// Each setter moves its own edge inwards by the inset and leaves the other three.
TEST(RectTransformExtensionsTest, EachSetterInsetsOnlyItsOwnEdge) {
    World world;
    RectTransform& parent = CreateUIObject("Panel");
    parent.SetSizeDelta({400, 300});
    RectTransform& rt = CreateUIObject("Content", &parent);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});

    RectTransformExtensions::SetLeft(rt, 10);
    RectTransformExtensions::SetRight(rt, 20);
    RectTransformExtensions::SetTop(rt, 5);
    RectTransformExtensions::SetBottom(rt, 7);
    EXPECT_EQ(rt.OffsetMin(), Vector2(10, 7));
    EXPECT_EQ(rt.OffsetMax(), Vector2(-20, -5));
    const Rect r = rt.GetRect();
    EXPECT_NEAR(r.width, 400 - 10 - 20, 1e-4);
    EXPECT_NEAR(r.height, 300 - 5 - 7, 1e-4);

    RectTransformExtensions::SetLeft(rt, 0);
    EXPECT_EQ(rt.OffsetMin(), Vector2(0, 7));
    EXPECT_EQ(rt.OffsetMax(), Vector2(-20, -5));
}

}  // namespace
