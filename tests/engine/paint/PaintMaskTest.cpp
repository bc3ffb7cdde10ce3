// A stencil sheet's mask lets paint through its openings only.
#include <gtest/gtest.h>

#include "PaintFixture.h"
#include "engine/paint/PaintDecal.h"
#include "engine/paint/PaintMask.h"
#include "engine/paint/PaintSphere.h"

using namespace engine;
using engine::test::kWhite;

namespace {

class PaintMaskTest : public engine::test::PaintFixture {
protected:
    // The quad (2 x 2 at the origin, facing -Z) under a 1 x 1 mask whose left half is open.
    void SetUp() override {
        target = &Paintable("Quad", Quad(), 64);
        GameObject& sheet = world.CreateGameObject("Sheet");
        sheet.transform().SetPosition({0, 0, -0.5f});
        mask = &sheet.AddComponent<PaintMask>();
        auto picture = std::make_shared<Bitmap>(8, 2);  // wide enough to read pure away from the middle
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 4; ++column) picture->pixels[size_t(row * 8 + column) * 4 + 3] = 255;
        mask->texture = picture;
        mask->channel = 3;
    }

    Color32 At(float x, float y) {
        int tx = int((x + 1.0f) * 32.0f), ty = int((y + 1.0f) * 32.0f);
        return target->BasePixels()[size_t(ty) * 64 + size_t(tx)];
    }

    PaintableTexture* target = nullptr;
    PaintMask* mask = nullptr;
};

}  // namespace

TEST_F(PaintMaskTest, PaintPassesOnlyThroughTheOpenings) {
    PaintSphere sphere;
    sphere.color = Color::red;
    sphere.radius = 0.9f;
    sphere.mask = mask;
    sphere.Paint(*target, Vector3::zero, Quaternion::identity, false);
    EXPECT_EQ(At(-0.4f, 0.0f), Color::red.ToRGBA8());  // open half
    EXPECT_EQ(At(-0.4f, 0.4f), Color::red.ToRGBA8());
    EXPECT_EQ(At(0.4f, 0.0f), kWhite);   // shut half
    EXPECT_EQ(At(-0.7f, 0.0f), kWhite);  // beyond the sheet
}

TEST_F(PaintMaskTest, TheMaskMovesStretchesAndSwitchesOff) {
    PaintDecal decal;
    decal.radius = 1.0f;
    decal.mask = mask;
    decal.color = Color::blue;
    mask->stretch = {2, 2};
    mask->transform().SetPosition({1, 0, -0.5f});  // open half now over x in [0, 1]
    decal.Paint(*target, Vector3::zero, Quaternion::identity, false);
    EXPECT_EQ(At(0.5f, 0.5f), Color::blue.ToRGBA8());
    EXPECT_EQ(At(-0.5f, 0.5f), kWhite);

    mask->SetEnabled(false);
    decal.color = Color::green;
    decal.Paint(*target, Vector3::zero, Quaternion::identity, false);
    EXPECT_EQ(At(-0.5f, 0.5f), Color::green.ToRGBA8());
}
