// The decal stamp: where its picture lands, which way up, how it blends, and which
// faces take it.
#include <gtest/gtest.h>

#include "PaintFixture.h"
#include "engine/paint/PaintDecal.h"

using namespace engine;
using engine::test::Changed;
using engine::test::kWhite;
using engine::test::Picture;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};

// Four quadrants of 4 x 4 texels, so that filtering near their middles reads them
// pure: red | green over blue | yellow.
std::shared_ptr<const Bitmap> Quadrants() {
    auto image = std::make_shared<Bitmap>(8, 8);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            Color32 c = row < 4 ? (column < 4 ? kRed : kGreen) : (column < 4 ? kBlue : kYellow);
            std::uint8_t* p = &image->pixels[size_t(row * 8 + column) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return image;
}

class PaintDecalTest : public engine::test::PaintFixture {
protected:
    // A 2 x 2 quad at the origin facing -Z, 64 x 64 texels; the decal looks along +Z.
    void SetUp() override { target = &Paintable("Quad", Quad(), 64); }

    Color32 At(float x, float y) {
        int tx = int((x + 1.0f) * 32.0f), ty = int((y + 1.0f) * 32.0f);
        return target->BasePixels()[size_t(ty) * 64 + size_t(tx)];
    }

    PaintableTexture* target = nullptr;
};

struct LandingCase {
    const char* name;
    float angle;
    Color32 upperLeft, upperRight, lowerLeft, lowerRight;
};

const LandingCase kLandingCases[] = {
    {"upright", 0, kRed, kGreen, kBlue, kYellow},
    {"turned a quarter", 90, kGreen, kYellow, kRed, kBlue},
    {"turned half", 180, kYellow, kBlue, kGreen, kRed},
};

}  // namespace

TEST_F(PaintDecalTest, ThePictureLandsInsideItsBoxWhicheverWayItIsTurned) {
    for (const auto& c : kLandingCases) {
        SCOPED_TRACE(c.name);
        target->Clear();
        PaintDecal decal;
        decal.texture = Quadrants();
        decal.radius = 0.25f;
        decal.angle = c.angle;
        decal.Paint(*target, {0.5f, 0.5f, 0}, Quaternion::identity, false);
        // The box spans [0.25, 0.75] on both axes; sample each quadrant's middle.
        EXPECT_EQ(At(0.375f, 0.625f), c.upperLeft);
        EXPECT_EQ(At(0.625f, 0.625f), c.upperRight);
        EXPECT_EQ(At(0.375f, 0.375f), c.lowerLeft);
        EXPECT_EQ(At(0.625f, 0.375f), c.lowerRight);
        EXPECT_EQ(At(0.2f, 0.5f), kWhite);
        EXPECT_EQ(At(0.8f, 0.5f), kWhite);
        EXPECT_EQ(At(0.5f, 0.2f), kWhite);
        EXPECT_EQ(At(0.5f, 0.8f), kWhite);
    }
}

TEST_F(PaintDecalTest, TheBoxFollowsTheTexturesShapeAndTheScale) {
    PaintDecal decal;
    decal.texture = std::make_shared<Bitmap>(Picture(4, 2, kRed));
    decal.radius = 0.4f;
    decal.scale = {1.0f, 2.0f, 1.0f};  // 0.8 wide, 0.4 * 2 high
    decal.Paint(*target, Vector3::zero, Quaternion::identity, false);
    EXPECT_EQ(At(0.35f, 0.0f), kRed);
    EXPECT_EQ(At(0.45f, 0.0f), kWhite);
    EXPECT_EQ(At(0.0f, 0.35f), kRed);
    EXPECT_EQ(At(0.0f, 0.45f), kWhite);
}

TEST_F(PaintDecalTest, OnlyFacesTurnedTowardsTheStampTakeIt) {
    auto& cover = Paintable("Cover", Cover(), 256);
    PaintDecal decal;
    decal.color = Color::red;
    decal.radius = 0.3f;  // deeper than the cover is thick
    // Looking down on the top of the cover, as the sticker step stamps.
    Quaternion down = Quaternion::LookRotation(Vector3::down);
    decal.Paint(cover, {0, 0.05f, 0}, down, false);
    const auto& texels = cover.Surface()->Texels();
    int top = 0;
    for (size_t i = 0; i < texels.size(); ++i) {
        if (!(cover.BasePixels()[i] == kWhite)) {
            ASSERT_GT(texels[i].Normal().y, 0.0f) << "painted a texel facing away, " << i;
            ++top;
        }
    }
    EXPECT_GT(top, 400);  // about 0.6 x 0.6 of the 1.4 x 2 top
}

TEST_F(PaintDecalTest, BlendModes) {
    auto halfRed = std::make_shared<Bitmap>(Picture(4, 4, {255, 0, 0, 128}));
    // AlphaBlend: half of the red over white.
    PaintDecal decal;
    decal.texture = halfRed;
    decal.radius = 0.5f;
    decal.Paint(*target, Vector3::zero, Quaternion::identity, false);
    EXPECT_EQ(At(0, 0), (Color32{255, 127, 127, 255}));

    // Replace: the picture itself, alpha too, tinted by the decal's colour.
    target->Clear();
    decal.blendMode = PaintBlendMode::Replace();
    decal.color = Color(1, 1, 1, 0.5f);
    decal.Paint(*target, Vector3::zero, Quaternion::identity, false);
    EXPECT_EQ(At(0, 0), (Color32{255, 0, 0, 64}));

    // ReplaceCustom: inside the shape, red, green and blue come from the custom texture
    // at the texel's own uv; alpha stays.
    target->SetBaseColor(Color(1, 1, 1, 0.5f));
    decal.texture = std::make_shared<Bitmap>(Picture(4, 4, {0, 0, 0, 255}));  // a solid shape
    decal.color = Color::white;
    decal.blendMode = PaintBlendMode::ReplaceCustom(Color::white, Quadrants(), {true, true, true, false});
    decal.Paint(*target, Vector3::zero, Quaternion::identity, false);
    EXPECT_EQ(At(0.25f, 0.25f), (Color32{0, 255, 0, 128}));    // the custom texture's upper right
    EXPECT_EQ(At(-0.25f, -0.25f), (Color32{0, 0, 255, 128}));  // its lower left
    EXPECT_EQ(At(0.25f, -0.25f), (Color32{255, 255, 0, 128}));  // its lower right
    EXPECT_EQ(At(-0.75f, -0.75f), (Color32{255, 255, 255, 128}));  // outside the shape
}

TEST_F(PaintDecalTest, ATransparentPartOfThePictureLeavesTheTexel) {
    auto shape = std::make_shared<Bitmap>(Picture(4, 4, {0, 0, 0, 0}));
    PaintDecal decal;
    decal.texture = shape;
    decal.radius = 0.5f;
    decal.blendMode = PaintBlendMode::ReplaceCustom(Color::white, Quadrants(), {true, true, true, false});
    decal.Paint(*target, Vector3::zero, Quaternion::identity, false);
    EXPECT_TRUE(Changed(std::vector<Color32>(64 * 64, kWhite), target->BasePixels()).empty());
}
