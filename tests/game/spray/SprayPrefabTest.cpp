// The authored spray can, palette row and brush offer, built as the gameplay scene
// builds them and played through the pointer.
#include <gtest/gtest.h>

#include <memory>

#include "content/prefabs/Palette.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/SprayCan.h"
#include "content/prefabs/UiKit.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullDevice.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/services/ads/AdManager.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;

// Builds the authored can, palette row and brush offer in a registered scene and plays them
// through the pointer, to show that the prefabs are wired together. Loading the scene runs the
// builder, which fills the three handle structs the tests work with. The ad manager is then
// brought up in the mode that grants rewards and given time to get ready. Selection, ad state and
// preferences are process-wide, so they are reset both before the scene loads and after the test.
class SprayPrefabTest : public WorldFixture {
protected:
    SprayPrefabTest() {
        engine::logging::SetStderr(false);
        engine::Prefs::Close();
        AdManager::ResetStatics();
        AdManager::SetMode(AdMode::Grant);
        ItemSpray::ItemSelected = {};
        // Registering only stores the builder; the handles are filled when LoadScene runs it. It
        // captures this, so it must not run after the fixture is gone.
        world.RegisterScene("Spray Prefabs", [this](engine::Scene& scene) {
            content::MainCamera(scene, {0, 4.6f, -2.9f}, {0, 0, 0.2f}, 42.0f, Color::white);
            // Built first, because the palette and the offer both take the can.
            can = content::BuildSprayCan(scene);
            engine::RectTransform& canvas = content::MakeCanvas(scene);
            palette = content::BuildPalette(scene, Ref<engine::Transform>(&canvas), can);
            // The last argument lists what the offer covers: the palette row and the can itself,
            // so both vanish while it is up.
            offer = content::BuildBrushOffer(scene, Ref<engine::Transform>(&canvas), can,
                                             content::BuildBrushTemplates(scene),
                                             {palette.row, Ref<GameObject>(&can.spray->gameObject())});
        });
        world.LoadScene("Spray Prefabs");
        AdManager::Instance();
        Seconds(0.5f);  // the stand-in ad network gets ready
    }
    ~SprayPrefabTest() override {
        ItemSpray::ItemSelected = {};
        AdManager::ResetStatics();
        engine::Prefs::Close();
        engine::logging::SetStderr(true);
    }

    // Stores a count one short of the offer, so this one GetTry opens it. The frames afterwards
    // lay out the panel, so that a press can find its buttons.
    void ShowOffer() {
        engine::Prefs::SetInt(PrefKeys::CountShow, BrushReward::OfferEvery - 1);
        offer.brushReward->GetTry();
        Frames();
    }

    engine::NullDevice device{1080, 1920};
    content::SprayCan can;
    content::Palette palette;
    content::BrushOffer offer;
};

TEST_F(SprayPrefabTest, CanSpraysDownFromItsNozzleSeenByTheMainCamera) {
    // With the length of 1 checked below, a y under -0.85 keeps the spray within about 32 degrees
    // of straight down.
    EXPECT_LT(can.spray->direction.y, -0.85f);
    EXPECT_NEAR(can.spray->direction.Magnitude(), 1.0f, 1e-5f);
    EXPECT_TRUE(can.spray->camera);
    EXPECT_EQ(can.spray->brushAnimation.Get(), can.defaultBrush->GetComponent<BrushAnimation>());
}

TEST_F(SprayPrefabTest, PaletteButtonsPictureTheCanAndPaintIt) {
    const std::vector<Color> colors{content::Hex("#F7C6D0"), content::Hex("#BFE8D0"), content::Hex("#BCDDF5")};
    palette.sprayList->Init(std::make_shared<const ColorTable>(ColorTable{colors}));
    Frames();
    ASSERT_EQ(palette.sprayList->content->ChildCount(), 3);
    // The last button, because the first is selected from the start and pressing it would change
    // no colour.
    ItemSpray& last = *palette.sprayList->content->GetChild(2)->gameObject().GetComponent<ItemSpray>();
    ASSERT_TRUE(last.GetTexture());
    // The booth's size is up to the prefab, so any real width will do.
    EXPECT_GT(last.GetTexture()->Width(), 0);

    Press(last);
    EXPECT_EQ(ItemSpray::ItemSelected.Get(), &last);
    EXPECT_EQ(can.spray->sphere.color, colors[2]);
    EXPECT_EQ(can.spray->renderer->material()->color, colors[2]) << "the brush wears the paint";
}

TEST_F(SprayPrefabTest, ClaimButtonPutsTheOfferedBrushOnTheCan) {
    ShowOffer();
    EXPECT_FALSE(palette.row->activeSelf());
    // The can is hidden along with the row, so bringing it back is part of both ways out of the
    // offer.
    EXPECT_FALSE(can.spray->gameObject().activeSelf());
    ASSERT_EQ(offer.brushReward->content->ChildCount(), 1);
    EXPECT_TRUE(offer.brushReward->content->gameObject().activeSelf()) << "the offered brush shows";

    Press(*offer.claim);
    // Time for the granted ad to run and hand over its reward; the brush changes only after that.
    Seconds(0.5f);
    EXPECT_FALSE(offer.brushReward->gameObject().activeSelf());
    // The showcase is checked apart from the panel: it must go dark too, or the offered model
    // would stay in view.
    EXPECT_FALSE(offer.brushReward->content->gameObject().activeSelf());
    EXPECT_TRUE(can.spray->gameObject().activeSelf());
    EXPECT_FALSE(can.defaultBrush->activeSelf());
    // The can wears a copy of the offered template, as the suffix shows.
    EXPECT_EQ(can.spray->brushAnimation->gameObject().Name(), offer.brushReward->currentBrushes->Name() + "(Clone)");
}

TEST_F(SprayPrefabTest, CloseButtonLeavesTheBrushAndBringsThePaletteBack) {
    ShowOffer();
    // Closing takes no ad, so the result is checked at once, with no wait.
    Press(*offer.close);
    EXPECT_FALSE(offer.brushReward->gameObject().activeSelf());
    EXPECT_TRUE(palette.row->activeSelf());
    EXPECT_TRUE(can.spray->gameObject().activeSelf());
    // The default brush is still on, as nothing was claimed.
    EXPECT_TRUE(can.defaultBrush->activeSelf());
}

}  // namespace
}  // namespace bindery::test
