// The sticker prefabs as the gameplay scene's builder makes them, on the game's own
// sticker set and pictures.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/prefabs/PlayHud.h"
#include "content/prefabs/Stencils.h"
#include "content/prefabs/Stickers.h"
#include "engine/geometry/Bend.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/levels/Assets.h"
#include "game/play/LoadSprite.h"
#include "game/tools/stickers/Decal.h"
#include "game/tools/stickers/ItemDecal.h"
#include "tests/game/levels/ShippedAssets.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Builds the sticker list, the play screen's badge and the transfer sheet into a test world, then
// works them with taps, drags and elapsed time. A tap on a list item creates a Decal and records
// it in the static ListDecal::Decals. The checks on placing, dragging and the badge row follow
// from that list, so the fixture empties it before and after a test. The built parts start hidden
// or idle: a test switches them on and runs frames before it looks at them. The sheet tests read
// mesh vertices and material settings directly.
class StickerPrefabsTest : public WorldFixture {
protected:
    StickerPrefabsTest() {
        // The list is static and outlives a world. Entries left from an earlier test would upset
        // the size checks, which expect exactly one sticker after one tap.
        ListDecal::Decals.clear();
        canvas = &MakeCanvas();
    }
    ~StickerPrefabsTest() override {
        ListDecal::Decals.clear();
        // The selection is static as well, so without this reset the next test would start with
        // this test's sticker selected.
        Decal::Selected = {};
    }

    ShippedAssets assets;
    engine::RectTransform* canvas = nullptr;
};

TEST_F(StickerPrefabsTest, EveryStickerOfTheSetHasItsPicture) {
    auto table = Assets::LoadDecalTable(Assets::DecalTablePath);
    ASSERT_TRUE(table);
    EXPECT_GE(table->Count(), 20);
    for (const std::string& sprite : table->allDecal) {
        auto picture = LoadSprite(sprite);
        // ASSERT rather than EXPECT, because the lines below dereference the picture; a missing
        // one ends the test and prints its name.
        ASSERT_TRUE(picture) << sprite;
        EXPECT_EQ(picture->Size(), engine::Vector2(192, 192)) << sprite;
        EXPECT_EQ(picture->texture->GetPixel32(0, 0).a, 0) << sprite << ": a die-cut sticker, clear around";
        const auto& texels = picture->texture->GetPixels32();
        const auto solid = std::count_if(texels.begin(), texels.end(), [](engine::Color32 c) { return c.a > 200; });
        // A 192 x 192 picture has 36864 texels, so more than 9216 of them must have an alpha above
        // 200. This catches a picture that loads at the right size but is nearly empty.
        EXPECT_GT(solid, std::ptrdiff_t(texels.size() / 4)) << sprite << ": a quarter of it at least is the sticker";
    }
}

TEST_F(StickerPrefabsTest, TheListOffersEightAndATapPlacesASelectedStickerInTheMiddle) {
    content::StickerList stickers = content::BuildStickerList(world.ActiveScene(), *canvas);
    EXPECT_FALSE(stickers.list->gameObject().activeSelf()) << "shown by the sticker step";
    // The items are looked up only after the list is switched on and has run two frames.
    stickers.list->gameObject().SetActive(true);
    Frames(2);
    EXPECT_TRUE(stickers.unselectPanel->activeSelf());

    std::vector<ItemDecal*> items;
    for (ItemDecal* entry : stickers.list->gameObject().GetComponentsInChildren<ItemDecal>()) items.push_back(entry);
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0]->SpriteName(), "Stickers/heart");
    ASSERT_TRUE(items[0]->image->sprite);

    Tap(CentreOf(items[0]->gameObject()));
    ASSERT_EQ(ListDecal::Decals.size(), 1u);
    Decal* heart = ListDecal::Decals[0].Get();
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(&heart->transform().Parent()->gameObject(), stickers.layer.Get());
    // The middle of the 1080 x 1920 screen, wherever in the list the tapped item was.
    ExpectNear(heart->transform().Position(), {540, 960, 0}, 1e-3f);
    EXPECT_TRUE(heart->panelSelect->activeSelf());

    // A tap beside every sticker hides the selection frame.
    Tap({200, 1500});
    // Hiding the frame and forgetting the selection are separate things: after a tap on empty
    // space the frame is off, yet Selected still points to the heart.
    EXPECT_FALSE(heart->panelSelect->activeSelf());
    EXPECT_EQ(Decal::Selected.Get(), heart);

    // The first sticker takes presses over the unselect panel; with no cover in this
    // scene, letting go throws it away.
    Down({540, 960});
    MoveTo({600, 1000});
    MoveTo({700, 1100});
    // The press began at the sticker's centre, so its position should equal the pointer's last
    // point.
    ExpectNear(heart->transform().Position(), {700, 1100, 0}, 1e-3f);
    Up({700, 1100});
    EXPECT_TRUE(ListDecal::Decals.empty());
}

// The badge's row: the stickers asked for in place of the colour chip, each faint
// until one like it is placed, a placed sticker answering one of them only.
TEST_F(StickerPrefabsTest, TheBadgeShowsTheStickersAskedForAndWhichArePlaced) {
    engine::GameObject& eye = world.CreateGameObject("Camera");
    content::PlayHud hud = content::BuildPlayHud(world.ActiveScene(), *canvas, engine::Ref<engine::Transform>(&eye.transform()));
    content::StickerList stickers = content::BuildStickerList(world.ActiveScene(), *canvas);
    hud.require->gameObject().SetActive(true);
    stickers.list->gameObject().SetActive(true);
    Frames(2);
    ASSERT_TRUE(hud.askedStickers);
    // The row stays hidden until some stickers are asked for; until then the badge keeps its chip.
    EXPECT_FALSE(hud.askedStickers->gameObject().activeSelf());

    // Heart is asked for twice on purpose. The row keeps order and duplicates, giving children 0
    // heart, 1 star and 2 heart.
    content::ShowAskedStickers(hud, {"Stickers/heart", "Stickers/star", "Stickers/heart"});
    Frames();
    EXPECT_FALSE(hud.chip->activeSelf());
    const engine::Transform& row = *hud.askedStickers;
    ASSERT_EQ(row.ChildCount(), 3);
    // Reads the colour afresh on each call, so the same helper serves before and after a sticker
    // is placed.
    auto alpha = [&](int i) { return row.GetChild(i)->gameObject().GetComponent<engine::Image>()->color.a; };
    EXPECT_EQ(row.GetChild(1)->gameObject().Name(), "Stickers/star");
    for (int i = 0; i < 3; ++i) EXPECT_LT(alpha(i), 0.5f) << i;

    // The item is found by sprite name, so this test does not depend on where the heart stands in
    // the list.
    ItemDecal* heartItem = nullptr;
    for (ItemDecal* entry : stickers.list->gameObject().GetComponentsInChildren<ItemDecal>())
        if (entry->SpriteName() == "Stickers/heart") heartItem = entry;
    ASSERT_NE(heartItem, nullptr);
    Tap(CentreOf(heartItem->gameObject()));
    Frames();
    ASSERT_EQ(ListDecal::Decals.size(), 1u);
    // The one placed heart is matched to the first heart in the row. Child 0 turns opaque while
    // child 2, the same picture, stays faint.
    EXPECT_EQ(alpha(0), 1.0f);
    EXPECT_LT(alpha(1), 0.5f);
    EXPECT_LT(alpha(2), 0.5f) << "one heart on the cover answers one heart asked for";

    // An empty request undoes the row: its children are gone after a frame, the row hides and the
    // chip comes back.
    content::ShowAskedStickers(hud, {});
    Frames();
    EXPECT_FALSE(hud.askedStickers->gameObject().activeSelf());
    EXPECT_EQ(hud.askedStickers->ChildCount(), 0);
    EXPECT_TRUE(hud.chip->activeSelf());
}

TEST_F(StickerPrefabsTest, TheTransferSheetLiesFlatThenPeelsOffTheCover) {
    FillDecal& fill = content::BuildTransferSheet(world.ActiveScene(), {});
    fill.gameObject().SetActive(true);
    Frames();
    auto* filter = fill.GetComponent<engine::MeshFilter>();
    // The maximum starts from 0, the height of the flat sheet, so the result is above 0 only when
    // some vertex has been lifted.
    auto highest = [&] {
        float top = 0.0f;
        for (const engine::Vector3& p : filter->sharedMesh()->Vertices()) top = std::max(top, p.y);
        return top;
    };
    EXPECT_NEAR(highest(), 0.0f, 1e-5f);

    int done = 0;
    // Init starts the first of two stages, the lifting of the edge, which has finished after one
    // Duration. The second stage waits for the tap, and the callback count is checked once that
    // has run too.
    fill.Init([&] { ++done; });
    Seconds(FillDecal::Duration);
    EXPECT_GT(highest(), 0.1f) << "the right-hand edge is lifted and folded";
    // Vertex 0 lies on the left-hand edge. Checking it beside the highest point shows that the
    // sheet folds rather than rising as a whole.
    EXPECT_NEAR(filter->sharedMesh()->Vertices()[0].y, 0.0f, 1e-5f) << "the left-hand edge still lies flat";

    Tap({540, 960});
    Seconds(FillDecal::Duration);
    EXPECT_EQ(done, 1);
    // Every vertex is checked, so no corner of the sheet may remain over the cover when the
    // callback has run.
    for (const engine::Vector3& p : filter->sharedMesh()->Vertices()) EXPECT_LT(p.x, -0.7f) << "off the cover";
}

// The sheet shows a picture with clear parts over a stencil sheet: blended, drawn after
// the opaque scene, and never at the stencil sheet's depth.
TEST_F(StickerPrefabsTest, TheTransferSheetIsAClearFilmAboveTheStencilSheet) {
    FillDecal& fill = content::BuildTransferSheet(world.ActiveScene(), {});
    const auto material = fill.GetComponent<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->blend, engine::BlendMode::Alpha);
    EXPECT_TRUE(material->IsTransparent());
    // The gap must be more than 0.005 in height, since two sheets at one depth would flicker
    // against each other.
    EXPECT_GT(fill.transform().Position().y, content::kStencilPosition.y + 0.005f);
}

}  // namespace
}  // namespace bindery::test
