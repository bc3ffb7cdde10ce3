// The texture stamp and the full-cover stamp.
#include <gtest/gtest.h>

#include "PaintingFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/tools/painting/Fill.h"
#include "game/tools/painting/TestPaint.h"

using namespace bindery;
using engine::Color;
using engine::Color32;

namespace {

class TestPaintTest : public test::PaintingFixture {
protected:
    // Makes a stamp that looks for the cover straight below the given position. The radius is half
    // the side of the print, in world units.
    TestPaint& Stamp(const engine::Vector3& position, float radius = 0.2f) {
        engine::GameObject& go = world.CreateGameObject("Stamp");
        go.transform().SetPosition(position);
        auto& stamp = go.AddComponent<TestPaint>();
        // Limits the ray to the paint layer, which is what lets it pass through colliders on other
        // layers.
        stamp.layerMask = engine::LayerMask::Layer(paintLayer);
        stamp.paintDecal.radius = radius;
        return stamp;
    }
};

// A box on another layer between the stamp and the cover does not catch the print.
TEST_F(TestPaintTest, PrintsWhereTheDownwardRayMeetsTheCoverWhateverLiesBetween) {
    engine::GameObject& blocker = world.CreateGameObject("Sheet");
    // Half way between the stamp at y = 1 and the cover at y = 0, and wide enough to hide the
    // whole print from above.
    blocker.transform().SetPosition({0.3f, 0.5f, -0.2f});
    blocker.AddComponent<engine::BoxCollider>().size = {1, 0.05f, 1};

    TestPaint& stamp = Stamp({0.3f, 1.0f, -0.2f});
    stamp.Paint(Solid(Color::red), false);
    EXPECT_FALSE(stamp.isPreview);
    EXPECT_EQ(PaintedAt(0.3f, -0.2f), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PaintedAt(0.3f, 0.1f), test::kWhite);  // 0.2 is the print's half size
    EXPECT_EQ(PaintedAt(-0.5f, 0.5f), test::kWhite);
}

TEST_F(TestPaintTest, ARayThatMeetsNothingPrintsNothing) {
    // A copy of all the texels, so that a stray print anywhere on the cover would be noticed.
    const std::vector<Color32> before = cover->BasePixels();
    // The cover reaches from -1 to 1, so a ray down at x = 3 passes beside it.
    Stamp({3.0f, 1.0f, 0.0f}).Paint(Solid(Color::red), false);
    EXPECT_EQ(cover->BasePixels(), before);
}

// A preview stamp lasts one frame on the shown layer and never reaches the painted one.
TEST_F(TestPaintTest, APreviewFollowsTheStampFrameByFrame) {
    TestPaint& stamp = Stamp({-0.5f, 1.0f, 0.5f});
    stamp.paintDecal.color = Color::blue;
    // From here the stamp prints by itself in each frame, without a call to Paint.
    stamp.isPreview = true;
    Frames();
    // The index of the texel under the stamp's first spot: row times 128 plus column. The point is
    // well inside the cover, so the uv needs no clamping to the last texel.
    const size_t under = [&] {
        engine::RaycastHit hit;
        engine::Physics::Raycast(engine::Ray({-0.5f, 5, 0.5f}, engine::Vector3::down), hit);
        return size_t(int(hit.textureCoord.y * kTexels)) * kTexels + size_t(int(hit.textureCoord.x * kTexels));
    }();
    EXPECT_EQ(cover->Pixels()[under], (Color32{0, 0, 255, 255}));
    EXPECT_EQ(cover->BasePixels()[under], test::kWhite);

    stamp.transform().SetPosition({0.5f, 1.0f, -0.5f});
    Frames();
    // The stamp has moved on and the first spot is white again, so the shown layer is rebuilt from
    // the painted one.
    EXPECT_EQ(cover->Pixels()[under], test::kWhite);
    stamp.isPreview = false;
    Frames();
    // With the preview off, both layers agree in each texel, so the second spot is gone as well.
    EXPECT_EQ(cover->Pixels(), cover->BasePixels());
}

TEST_F(TestPaintTest, FillPrintsTheRenderersTexture) {
    TestPaint& stamp = Stamp({0, 1, 0}, 0.3f);
    engine::GameObject& holder = world.CreateGameObject("Picture");
    auto& renderer = holder.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Unlit));
    // Fill takes its picture from the material of the renderer it is given, and its place and size
    // from the stamp.
    renderer.sharedMaterial()->mainTexture = Solid(Color::green);
    auto& fill = holder.AddComponent<Fill>();
    fill.testPaint = &stamp;
    fill.renderer = &renderer;
    fill.Paint();
    EXPECT_EQ(PaintedAt(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PaintedAt(0.8f, 0.8f), test::kWhite);
}

// In the replace-with-texture mode a texture laid out in the cover's uv lands texel for
// texel, whatever the projection of the stamp would make of it.
TEST_F(TestPaintTest, FillWithTheReplaceModeCopiesAUvLayoutTextureExactly) {
    // A half size of 1.5 around (0.2, 0.1) reaches from -1.3 to 1.7 and from -1.4 to 1.6, so the
    // print covers the whole cover although it is off centre.
    TestPaint& stamp = Stamp({0.2f, 1, 0.1f}, 1.5f);
    stamp.paintDecal.blendMode = engine::PaintBlendMode::ReplaceCustom(Color::white, nullptr, {true, true, true, false});
    auto picture = std::make_shared<engine::Texture>(kTexels, kTexels);
    // Red tells the column and green the row, and blue splits the picture along its diagonal. A
    // shift, a flip or swapped axes would therefore change texels.
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x) picture->SetPixel(x, y, Color(x / 127.0f, y / 127.0f, (x < y) ? 1.0f : 0.0f));
    engine::GameObject& holder = world.CreateGameObject("Sprayed Layer");
    auto& renderer = holder.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Unlit));
    renderer.sharedMaterial()->mainTexture = picture;
    auto& fill = holder.AddComponent<Fill>();
    fill.testPaint = &stamp;
    fill.renderer = &renderer;
    fill.Paint();
    // Compared without tolerance: any filtering or resampling on the way would fail here.
    EXPECT_EQ(cover->BasePixels(), picture->GetPixels32());
}

}  // namespace
