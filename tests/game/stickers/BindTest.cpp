// Confirming the sticker step: what is printed for good, what scores, what is left.
#include <gtest/gtest.h>

#include "tests/game/stickers/StickerFixture.h"

namespace bindery::test {
namespace {

class BindTest : public StickerFixture {
protected:
    BindTest() { OpenList(); }

    // Places the sticker and drags it to the world point (x, 0, z).
    Decal* PlaceAt(const std::string& sprite, float x, float z) {
        Decal* sticker = Tap(sprite);
        if (sticker) DragTo(*sticker, x, z);
        return sticker;
    }
    float DecalScore() const { return play->scores[1].amount; }
};

TEST_F(BindTest, PrintsExactlyWhereTheStickersWere) {
    ASSERT_NE(PlaceAt("Stickers/heart", -1, 0.5f), nullptr);
    ASSERT_NE(PlaceAt("Stickers/moon", 1, -1), nullptr);
    list->Bind();

    EXPECT_EQ(BaseAt(-1, 0.5f), kRed);
    EXPECT_EQ(BaseAt(-1.4f, 0.9f), kRed) << "the sticker's whole square";
    EXPECT_EQ(BaseAt(-1.6f, 0.5f), kWhite);
    EXPECT_EQ(BaseAt(-1, 1.1f), kWhite);
    EXPECT_EQ(BaseAt(1, -1), kGreen);
    EXPECT_EQ(BaseAt(0, 0), kWhite) << "nothing where they were placed first";
}

TEST_F(BindTest, PrintsTheRightWayUpAsSeenOnTheScreen) {
    // The list does not offer the bow: its item template is shown with it instead.
    list->item->GetComponent<ItemDecal>()->Init("Stickers/bow");
    list->item->transform().SetAsLastSibling();
    Down(ItemSpot);
    Up(ItemSpot);
    ASSERT_EQ(Placed().size(), 1u);
    list->Bind();
    EXPECT_EQ(BaseAt(0, 0.25f), kRed) << "its top up the screen";
    EXPECT_EQ(BaseAt(0, -0.25f), kBlue);
}

TEST_F(BindTest, EmptiesThePlacedListAndDestroysEveryStickerAfterTheFrame) {
    engine::Ref<Decal> heart = PlaceAt("Stickers/heart", 0, 0);
    engine::Ref<Decal> star = PlaceAt("Stickers/star", 1, 1);
    list->Bind();
    EXPECT_TRUE(Placed().empty());
    Frames();
    EXPECT_FALSE(heart);
    EXPECT_FALSE(star);
    EXPECT_EQ(ShownAt(0, 0), kRed) << "the print stays, with no preview over it";
}

TEST_F(BindTest, OnlyOtherStickersPrintButDoNotScore) {
    PlaceAt("Stickers/moon", -1, 0);
    PlaceAt("Stickers/cat", 1, 0);
    list->Bind();
    EXPECT_EQ(BaseAt(-1, 0), kGreen);
    EXPECT_EQ(BaseAt(1, 0), kYellow);
    EXPECT_FLOAT_EQ(DecalScore(), 0.5f);
}

TEST_F(BindTest, RequiredStickersOnTheCoverScoreOne) {
    PlaceAt("Stickers/moon", -1, 0);
    PlaceAt("Stickers/heart", 0, 1);
    PlaceAt("Stickers/star", 1, 0);
    list->Bind();
    EXPECT_FLOAT_EQ(DecalScore(), 1.0f);
    EXPECT_EQ(BaseAt(0, 1), kRed);
    EXPECT_EQ(BaseAt(1, 0), kBlue);
}

TEST_F(BindTest, AStickerNoLongerOverTheCoverPrintsAndEarnsNothingButGoesAllTheSame) {
    engine::Ref<Decal> heart = PlaceAt("Stickers/heart", 0, 0);
    // The cover moves away from under the sticker before the step is confirmed.
    coverSolid->transform().SetPosition({0, -0.01f, 10});
    list->Bind();
    EXPECT_TRUE(NothingPrinted());
    EXPECT_FLOAT_EQ(DecalScore(), 0.5f);
    Frames();
    EXPECT_FALSE(heart);
}

TEST_F(BindTest, PrintOnlyOverTheCoverLayersUnlessAskedToPrintOnAnything) {
    Decal* heart = PlaceAt("Stickers/heart", 0, 0);
    ASSERT_NE(heart, nullptr);
    coverSolid->layer = engine::Layers::Default;  // no longer a cover layer
    std::string sprite = "stale";
    EXPECT_FALSE(heart->Check());
    EXPECT_FALSE(heart->Paint(sprite));
    EXPECT_EQ(sprite, "");
    EXPECT_TRUE(NothingPrinted());

    heart->Paint();
    EXPECT_EQ(BaseAt(0, 0), kRed);
}

}  // namespace
}  // namespace bindery::test
