// Putting a stencil together before play: sheets from one template, their art,
// openings, tint and mask placement, the preview of one sheet and the colour picker.
#include <gtest/gtest.h>

#include "StencilFixture.h"
#include "game/play/notebook/PaintUpload.h"

using namespace bindery;
using namespace bindery::test;

namespace {

// Offers two starting points: Empty() gives a design with a template sheet and no steps, for
// InitStencil to fill, while the inherited Design() gives one whose steps are already in place.
class StencilAuthoring : public StencilFixture {
protected:
    // A 2 x 2 opaque picture recognised by its red value. Pixels are four bytes each, so the loop
    // visits offsets 0, 4, 8 and 12 and sets red and alpha there.
    static std::shared_ptr<engine::Texture> Plain(std::uint8_t red) {
        engine::Bitmap picture(2, 2);
        for (size_t i = 0; i < picture.pixels.size(); i += 4) picture.pixels[i] = red, picture.pixels[i + 3] = 255;
        return std::make_shared<engine::Texture>(picture);
    }
    static engine::PaintableTexture& ArtOf(const Stencil::Step& step) {
        // The flat half that carries the art is built inactive, so the search has to include
        // inactive children.
        return *step.stepObject->GetComponentInChildren<engine::PaintableTexture>(true);
    }

    // A design root holding one template sheet whose flat half shows its art.
    Stencil& Empty() {
        engine::GameObject& root = engine::CreateGameObject("Design");
        root.SetActive(false);
        design = &root.AddComponent<Stencil>();
        // The number becomes the red byte of the template's first art pixel; 9 differs from every
        // picture the test supplies, so art left unreplaced can be told apart.
        sheetTemplate = &Sheet(root.transform(), 9);
        FlatOf(*sheetTemplate).AddComponent<PaintUpload>();
        return *design;
    }
    // Child 0 of a sheet is its holder, whose child 0 is the lifting half and child 1 the flat
    // one. This overload hides the fixture's FlatOf(int) inside this class.
    static engine::GameObject& FlatOf(engine::GameObject& sheet) {
        return sheet.transform().GetChild(0)->GetChild(1)->gameObject();
    }

    engine::GameObject* sheetTemplate = nullptr;
};

}  // namespace

TEST_F(StencilAuthoring, InitStencilMakesOneSheetPerPictureBesideTheTemplate) {
    Stencil& stencil = Empty();
    stencil.maskTexture = {engine::Sprite::Create(Plain(10)), engine::Sprite::Create(Plain(20)),
                           engine::Sprite::Create(Plain(30))};
    stencil.maskedTexture = {Plain(110), Plain(120)};  // the third sheet keeps the template's mask
    stencil.InitStencil(*sheetTemplate);

    ASSERT_EQ(stencil.steps.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Stencil::Step& step = stencil.steps[i];
        ASSERT_TRUE(step.stepObject);
        EXPECT_NE(step.stepObject.Get(), sheetTemplate);
        EXPECT_EQ(step.stepObject->transform().ParentPtr(), &stencil.transform());
        // Each step must refer to the grid and animator of its own sheet, not to those of the
        // template it was made from.
        EXPECT_EQ(step.matrix.Get(), step.stepObject->GetComponentInChildren<MatrixCollider>(true));
        EXPECT_EQ(step.animator.Get(), step.stepObject->GetComponentInChildren<engine::Animator>(true));
    }
    // With both pictures: shown, its art and its openings.
    EXPECT_TRUE(stencil.steps[0].stepObject->activeSelf());
    // Pictures pair up by index: maskTexture[1], red 20, becomes the second sheet's art, and
    // maskedTexture[1], red 120, becomes its openings.
    EXPECT_EQ(ArtOf(stencil.steps[1]).baseTexture->At(0, 0).r, 20);
    EXPECT_EQ(stencil.steps[1].Mask()->texture->At(1, 1).r, 120);
    // Missing its mask: the template's art and mask, still hidden.
    EXPECT_EQ(ArtOf(stencil.steps[2]).baseTexture->At(0, 0).r, 9);
    EXPECT_FALSE(stencil.steps[2].Mask()->texture);
    EXPECT_FALSE(stencil.steps[2].stepObject->activeSelf());

    // Each sheet shows its own art: no material or texture is shared with another.
    auto shown = [](const Stencil::Step& step) {
        return step.FlatSheet()->GetComponent<engine::Renderer>()->sharedMaterial();
    };
    // These compare pointers; the pixel reads that follow confirm that each separate texture also
    // holds its own sheet's art.
    EXPECT_NE(shown(stencil.steps[0]), shown(stencil.steps[1]));
    EXPECT_NE(shown(stencil.steps[0])->mainTexture, shown(stencil.steps[1])->mainTexture);
    EXPECT_NE(shown(stencil.steps[0]), FlatOf(*sheetTemplate).GetComponent<engine::Renderer>()->sharedMaterial());
    EXPECT_EQ(shown(stencil.steps[0])->mainTexture->GetPixel32(0, 0).r, 10);
    EXPECT_EQ(shown(stencil.steps[1])->mainTexture->GetPixel32(0, 0).r, 20);
}

TEST_F(StencilAuthoring, InitColorTintsEverySheetAndInitPosPlacesEveryMask) {
    Stencil& stencil = Design(3);
    const engine::Color tint(0.9f, 0.8f, 1.0f, 1.0f);
    stencil.InitColor(tint);
    stencil.InitPos({0.0f, 0.0f, -0.01f});
    for (const Stencil::Step& step : stencil.steps) {
        EXPECT_EQ(ArtOf(step).baseColor, tint);
        // The offset is local to each sheet, so one value suits all the masks wherever their
        // sheets lie.
        EXPECT_EQ(step.Mask()->transform().LocalPosition(), engine::Vector3(0.0f, 0.0f, -0.01f));
    }
}

TEST_F(StencilAuthoring, ThePreviewShowsOnlyTheChosenSheet) {
    Stencil& stencil = Design(3);
    // The index counts from zero, so 1 picks the middle sheet; OnChangeValue then applies it.
    stencil.index = 1;
    stencil.OnChangeValue();
    EXPECT_FALSE(StepAt(0).stepObject->activeSelf());
    EXPECT_TRUE(StepAt(1).stepObject->activeSelf());
    EXPECT_FALSE(StepAt(2).stepObject->activeSelf());
}

TEST_F(StencilAuthoring, TheColourPickerOffersTheOwningStencilsPalette) {
    Stencil& stencil = Design(2);
    EXPECT_TRUE(StepAt(0).AllColor().empty());  // no palette yet
    auto palette = std::make_shared<ColorTable>(ColorTable{{engine::Color::red, engine::Color::yellow}});
    stencil.colorTable = palette;
    // The palette was set after the steps were initialised, so a step has to look it up through
    // its stencil when asked.
    EXPECT_EQ(StepAt(1).AllColor(), palette->allColor);

    Stencil::Step loose;
    // This sheet has no parent and so no stencil above it; the answer is an empty list.
    loose.stepObject = &engine::CreateGameObject("Loose Sheet");
    EXPECT_TRUE(loose.AllColor().empty());
}
