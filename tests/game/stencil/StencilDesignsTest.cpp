// The game's stencil designs as level play loads them: their sheets, pictures, cells
// and finishes, and a copy in play lying over the authored notebook, its openings, its
// cells and the paint it lets through all in the same place.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/prefabs/Notebook.h"
#include "content/prefabs/Stencils.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintSphere.h"
#include "engine/physics/Physics.h"
#include "game/play/Templates.h"
#include "game/play/notebook/TriggerBox.h"
#include "tests/game/levels/ShippedAssets.h"
#include "tests/game/stencil/StencilFixture.h"

namespace bindery::test {
namespace {

using engine::Vector3;

class StencilDesigns : public StencilFixture {
protected:
    StencilDesigns() {
        Templates::Clear();
        content::RegisterStencilTemplates();
    }
    ~StencilDesigns() override {
        Templates::Clear();
    }

    static Stencil& Load(const char* path) {
        engine::Ref<engine::GameObject> design = Templates::Load(path);
        EXPECT_TRUE(design) << path;
        return *design->GetComponent<Stencil>();
    }
    // A copy in play, as level play makes it.
    Stencil& Copy(const char* path) {
        engine::GameObject& copy = engine::Instantiate(Load(path).gameObject());
        copy.SetActive(true);
        design = copy.GetComponent<Stencil>();
        return *design;
    }
    static int OpenTexels(const engine::Bitmap& mask) {
        int open = 0;
        for (size_t i = 3; i < mask.pixels.size(); i += 4) open += mask.pixels[i] > 127;
        return open;
    }

    ShippedAssets assets;
};

TEST_F(StencilDesigns, EveryDesignHasOneToFourSheetsReadyForPlay) {
    for (const char* path : content::kStencilDesigns) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        Stencil& stencil = Load(path);
        EXPECT_FALSE(stencil.gameObject().activeSelf());
        ASSERT_GE(stencil.steps.size(), 1u);
        ASSERT_LE(stencil.steps.size(), 4u);
        ASSERT_TRUE(stencil.colorTable);
        const auto& palette = stencil.colorTable->allColor;
        for (const Stencil::Step& step : stencil.steps) {
            ASSERT_TRUE(step.stepObject && step.animator && step.matrix);
            EXPECT_FALSE(step.stepObject->activeSelf());  // each comes in on its turn
            EXPECT_TRUE(step.animator->keepStateOnDisable);
            ASSERT_NE(step.FlatSheet(), nullptr);
            const auto* art = step.FlatSheet()->GetComponent<engine::PaintableTexture>();
            ASSERT_TRUE(art && art->baseTexture && art->baseTexture->IsValid());
            ASSERT_TRUE(step.Mask() && step.Mask()->texture);
            const engine::Bitmap& mask = *step.Mask()->texture;
            const int open = OpenTexels(mask);
            EXPECT_GT(open, 0);
            EXPECT_LT(open, mask.width * mask.height / 2);
            EXPECT_GT(step.matrix->transform().ChildCount(), 8);  // cells over the openings
            if (stencil.replaceTexture)
                EXPECT_EQ(step.color, engine::Color::white);
            else
                EXPECT_NE(std::find(palette.begin(), palette.end(), step.color), palette.end());
        }
        EXPECT_FALSE(log.Contains("Animator"));  // every parameter and path resolves
        EXPECT_EQ(log.Count("Templates:"), 0);
    }
}

TEST_F(StencilDesigns, TheDesignsShowEveryKindOfFinish) {
    std::set<std::string> transfer, print, splatter, plain;
    for (const char* path : content::kStencilDesigns) {
        Stencil& stencil = Load(path);
        if (stencil.decal) transfer.insert(path);
        if (stencil.replaceTexture) print.insert(path);
        if (!stencil.sprites.empty()) splatter.insert(path);
        if (!stencil.decal && !stencil.replaceTexture && stencil.sprites.empty()) plain.insert(path);
        for (const auto& sprite : stencil.sprites) EXPECT_TRUE(sprite && sprite->texture) << path;
    }
    EXPECT_EQ(transfer, (std::set<std::string>{"Stencil/Stripes"}));
    EXPECT_EQ(print, (std::set<std::string>{"Stencil/Clouds"}));
    EXPECT_EQ(splatter, (std::set<std::string>{"Stencil/Hearts", "Stencil/Flowers"}));
    EXPECT_EQ(plain, (std::set<std::string>{"Stencil/Stars"}));
}

// The heart's sheet over the real notebook: its cells sit on its openings, a spray
// stamp through its mask paints the cover there and nowhere else, and a sweep down
// through a cell counts it.
TEST_F(StencilDesigns, ASheetsCellsOpeningsAndPaintLineUpOnTheCover) {
    content::NotebookParts book = content::BuildNotebook(world.ActiveScene());
    book.controller->gameObject().SetActive(true);
    Stencil& stencil = Copy("Stencil/Hearts");
    float covered = 0.0f;
    stencil.Next([&](float f) { covered = f; });
    Seconds(2.0f);
    ASSERT_TRUE(GameState::CanPaint);

    const Stencil::Step& sheet = StepAt(0);
    const engine::MaskView mask = sheet.Mask()->View();
    engine::PaintableTexture& cover = *book.controller->counter;
    engine::PaintSphere brush;
    brush.color = sheet.color;
    brush.radius = 0.03f;
    brush.mask = sheet.Mask();

    const auto& cells = sheet.matrix->triggerBoxes;
    ASSERT_GT(cells.size(), 8u);
    int open = 0;
    for (const auto& cell : cells) {
        const Vector3 at = cell->transform().Position();
        EXPECT_GT(at.y, 0.09f);  // on the cover's top face
        EXPECT_LT(at.y, 0.1f);
        open += mask.Opening(at) > 0.5f;
    }
    EXPECT_GT(open, static_cast<int>(cells.size()) * 3 / 5);

    // The middle of the heart is open; the cover's corner is not.
    const Vector3 heart{0.0f, 0.09f, 0.05f}, corner{0.6f, 0.09f, 0.9f};
    EXPECT_GT(mask.Opening(heart), 0.99f);
    EXPECT_LT(mask.Opening(corner), 0.01f);
    auto printed = [&] {
        const engine::Color32 want = sheet.color.ToRGBA8();
        int texels = 0;
        for (const engine::Color32& texel : cover.BasePixels()) texels += texel == want;
        return texels;
    };
    brush.Paint(heart, engine::Quaternion::identity, false);
    const int inHeart = printed();
    EXPECT_GT(inHeart, 0);
    brush.Paint(corner, engine::Quaternion::identity, false);
    EXPECT_EQ(printed(), inHeart);
    brush.mask = {};
    brush.Paint(corner, engine::Quaternion::identity, false);
    EXPECT_GT(printed(), inHeart);  // without the sheet the corner takes paint

    // The spray counts cells with a sphere swept down through them.
    const Vector3 above = cells.front()->transform().Position() + Vector3(0.0f, 1.0f, 0.0f);
    for (const auto& hit :
         engine::Physics::SphereCastAll(above, 0.01f, Vector3::down, 2.0f, engine::LayerMask::GetMask("Box")))
        if (auto* box = hit.collider->GetComponent<TriggerBox>()) box->Trigger();
    EXPECT_GT(covered, 0.0f);
}

}  // namespace
}  // namespace bindery::test
