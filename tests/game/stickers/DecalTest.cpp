// Placing stickers from the list, dragging them over the cover, and their live preview.
#include <gtest/gtest.h>

#include "tests/game/stickers/StickerFixture.h"

namespace bindery::test {
namespace {

// Plays the sticker step with pointer input: a tap on a list item places a Decal, drags move it,
// and every frame paints its preview on the cover. The list must be opened first, since its items
// are made on its first activation; the constructor does that for each test. Placed stickers and
// the selection live in the statics ListDecal::Decals and Decal::Selected, which the base fixture
// clears before and after. ShownAt reads the cover with previews, BaseAt only what is printed for
// good.
class DecalTest : public StickerFixture {
protected:
    DecalTest() { OpenList(); }
};

TEST_F(DecalTest, TapPlacesASelectedClearStickerInTheMiddle) {
    Decal* heart = Tap("Stickers/heart");
    ASSERT_NE(heart, nullptr);

    EXPECT_TRUE(heart->gameObject().activeSelf());
    EXPECT_EQ(heart->transform().Parent().Get(), stickerLayer) << "beside its template";
    ExpectNear(heart->transform().Position(), {540, 960, 0});
    EXPECT_TRUE(heart->canMove);
    EXPECT_EQ(heart->image->color, engine::Color(0, 0, 0, 0)) << "only the painted preview shows";
    EXPECT_EQ(heart->SpriteName(), "Stickers/heart");
    EXPECT_EQ(Decal::Selected.Get(), heart);
    EXPECT_TRUE(heart->panelSelect->activeSelf());
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0].Get(), heart);
    EXPECT_TRUE(nextButton->activeSelf()) << "a placed sticker lets the step end";
    // Placing the sticker uses up the press, so the item no longer holds one pending.
    EXPECT_FALSE(ItemFor("Stickers/heart")->canMove);
}

// The two middle cases bracket the limit: 9.5 pixels still places, exactly 10 does not.
struct TapCase {
    const char* name;
    float slide;  // pixels between press and release
    bool places;
};

class ItemTapTest : public DecalTest, public ::testing::WithParamInterface<TapCase> {};

// A press that moved the pointer 10 pixels or more was a scroll of the list.
TEST_P(ItemTapTest, OnlyAReleaseCloseToThePressPlaces) {
    const TapCase& c = GetParam();
    ItemDecal* entry = ItemFor("Stickers/star");
    // All items lie on the same spot, so the star's must be on top to receive the press.
    entry->transform().SetAsLastSibling();
    const engine::Vector2 release = ItemSpot + engine::Vector2(c.slide, 0);
    Down(ItemSpot);
    MoveTo(release);
    Up(release);

    EXPECT_EQ(Placed().size(), c.places ? 1u : 0u);
    EXPECT_EQ(bool(entry->currentDecal), c.places);
    EXPECT_EQ(entry->canMove, !c.places) << "a scroll leaves the press pending";
}

INSTANTIATE_TEST_SUITE_P(Slides, ItemTapTest,
                         ::testing::Values(TapCase{"Still", 0.0f, true}, TapCase{"NinePixels", 9.5f, true},
                                           TapCase{"TenPixels", 10.0f, false}, TapCase{"Scroll", 80.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecalTest, DragFollowsThePointerFromWhereItWasHeld) {
    Decal* heart = Tap("Stickers/heart");
    ASSERT_NE(heart, nullptr);
    // Held 20 pixels right of its centre: the sticker stays 20 pixels left of the pointer.
    Down({560, 960});
    MoveTo({600, 1000});
    // A second move shows that the offset is kept, not added up: 700 - 20 = 680.
    MoveTo({700, 1100});
    ExpectNear(heart->transform().Position(), {680, 1100, 0});
    Up({700, 1100});

    ASSERT_EQ(Placed().size(), 1u) << "let go over the cover, it stays";
    EXPECT_TRUE(heart->Check());
}

TEST_F(DecalTest, LetGoOffTheCoverItIsGoneAtOnceAndNothingIsPrinted) {
    Decal* heart = Tap("Stickers/heart");
    ASSERT_NE(heart, nullptr);
    // A Ref turns false once its object is destroyed. The raw heart pointer dangles from then on
    // and must not be used after the release.
    engine::Ref<engine::GameObject> sticker(heart->gameObject());
    Down(ScreenOf(0, 0));
    // World x 2.5 is pixel 540 + 2.5 * 192 = 1020: still on the 1080-pixel screen, but beyond the
    // cover's edge at 2.
    MoveTo(ScreenOf(2.5f, 0));
    // The release is queued and exactly one frame run, so the checks below see what that frame
    // alone did.
    engine::Input::QueuePointer(engine::Input::PointerAction::Up, ScreenOf(2.5f, 0));
    world.Frame(kFrame);

    EXPECT_TRUE(Placed().empty()) << "out of the placed list in the frame it was let go";
    EXPECT_FALSE(sticker) << "and destroyed at that frame's end";
    Frames();
    EXPECT_TRUE(NothingPrinted());
    EXPECT_EQ(ShownAt(0, 0), kWhite);
}

TEST_F(DecalTest, PreviewIsPaintedEveryFrameAndLeavesWithTheSticker) {
    Decal* heart = Tap("Stickers/heart");
    ASSERT_NE(heart, nullptr);
    Frames();
    EXPECT_EQ(ShownAt(0, 0), kRed);
    // The preview spans -0.5 to 0.5 on both axes. This point near a corner is about 0.57 from the
    // centre, so a circle one unit across would miss it.
    EXPECT_EQ(ShownAt(0.4f, -0.4f), kRed) << "a square one unit across";
    EXPECT_EQ(ShownAt(0.6f, 0), kWhite);
    EXPECT_EQ(BaseAt(0, 0), kWhite) << "a preview, not a print";
    Frames(3);
    EXPECT_EQ(ShownAt(0, 0), kRed) << "painted again every frame";

    DragTo(*heart, 1, 1);
    Frames();
    EXPECT_EQ(ShownAt(1, 1), kRed);
    EXPECT_EQ(ShownAt(0, 0), kWhite) << "the old place is clear again";
    EXPECT_TRUE(NothingPrinted());
}

TEST_F(DecalTest, PreviewTurnsAndSizesWithTheSticker) {
    Decal* heart = Tap("Stickers/heart");
    ASSERT_NE(heart, nullptr);
    auto& rect = dynamic_cast<engine::RectTransform&>(heart->transform());
    rect.SetSizeDelta({256, 128});
    heart->transform().SetEulerAngles({0, 0, 30});
    Frames(2);
    EXPECT_NEAR(heart->paint.angle, 30.0f, 1e-3f);
    // Each side is divided by 640: 256 gives 0.4 and 128 gives 0.2. With the radius of 2.5 the
    // preview is 2 x 1 units.
    ExpectNear(heart->paint.scale, {0.4f, 0.2f, 1.0f});
    // Twice as wide as high, and turned anticlockwise on the screen by 30 degrees.
    EXPECT_EQ(ShownAt(0.85f, 0.2f), kRed);
    // Turned back by 30 degrees, this point is about (0.73, 0.27), inside the half size of 1 x
    // 0.5. Without the turn it would lie above the sticker.
    EXPECT_EQ(ShownAt(0.5f, 0.6f), kRed);
    // The opposite check: inside an unturned sticker, but turned back it is about (0.63, -0.71),
    // below the lower edge.
    EXPECT_EQ(ShownAt(0.9f, -0.3f), kWhite);
}

TEST_F(DecalTest, LaterStickersDrawOverEarlierOnesAndTakeTheSelection) {
    Decal* heart = Tap("Stickers/heart");
    Decal* star = Tap("Stickers/star");
    ASSERT_NE(heart, nullptr);
    ASSERT_NE(star, nullptr);
    EXPECT_LT(heart->transform().GetSiblingIndex(), star->transform().GetSiblingIndex());
    EXPECT_EQ(Decal::Selected.Get(), star);
    EXPECT_FALSE(heart->panelSelect->activeSelf());
    EXPECT_TRUE(star->panelSelect->activeSelf());
    Frames();
    EXPECT_EQ(ShownAt(0, 0), kBlue) << "the star is painted over the heart";

    // A press on the heart (the star lies over it: moved away first) selects it again.
    DragTo(*star, 1, 1);
    // The star now covers 0.5 to 1.5 on both axes, which leaves the heart's centre free for the
    // press.
    Down(ScreenOf(0, 0));
    Up(ScreenOf(0, 0));
    EXPECT_EQ(Decal::Selected.Get(), heart);
    EXPECT_TRUE(heart->panelSelect->activeSelf());
    EXPECT_FALSE(star->panelSelect->activeSelf());
}

TEST_F(DecalTest, TurningOffHidesTheFrameButKeepsTheSelection) {
    Decal* heart = Tap("Stickers/heart");
    ASSERT_NE(heart, nullptr);
    Decal::TurnOff();
    EXPECT_FALSE(heart->panelSelect->activeSelf());
    EXPECT_EQ(Decal::Selected.Get(), heart);

    // Both calls run with the frame already hidden; neither may show it again or clear the
    // selection.
    heart->CheckOld();
    list->UnSelect();
    EXPECT_FALSE(heart->panelSelect->activeSelf());
    EXPECT_EQ(Decal::Selected.Get(), heart);
}

}  // namespace
}  // namespace bindery::test
