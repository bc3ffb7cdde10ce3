// The layers of a paintable texture: base picture, previews that last one frame, and
// the dirty rectangle the render side uploads.
#include <gtest/gtest.h>

#include "PaintFixture.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintSphere.h"

using namespace engine;
using engine::test::Changed;
using engine::test::kWhite;

namespace {

class PaintableTextureTest : public engine::test::PaintFixture {
protected:
    // Runs one whole world frame, which is what takes previews away.
    void NextFrame() { world.Frame(1.0f / 60.0f); }

    // Turns each index into column and row and looks for it in the rectangle. An empty list
    // passes, so callers first make sure that something changed.
    static bool Covers(const TexelRect& rect, int width, const std::vector<size_t>& texels) {
        for (size_t i : texels)
            if (!rect.Contains(int(i % size_t(width)), int(i / size_t(width)))) return false;
        return true;
    }

    PaintSphere Sphere(const Color& color, float radius) {
        PaintSphere sphere;
        sphere.color = color;
        sphere.radius = radius;
        return sphere;
    }
};

}  // namespace

TEST_F(PaintableTextureTest, StartsAsTheBasePictureTintedByTheBaseColour) {
    auto& target = Paintable("Sheet", Quad(), 4);
    Bitmap picture(2, 1);  // left texel red, right texel blue
    picture.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    target.baseColor = Color(1, 1, 1, 0.5f);
    target.SetBaseTexture(std::make_shared<Bitmap>(picture));
    const auto& pixels = target.Pixels();
    ASSERT_EQ(pixels.size(), 16u);
    // The two pixels are stretched over four columns; the outermost show the pure colours. The
    // alpha of 0.5 * 255 = 127.5 rounds to 128.
    EXPECT_EQ(pixels[0], (Color32{255, 0, 0, 128}));
    EXPECT_EQ(pixels[3], (Color32{0, 0, 255, 128}));
    // A new texture is dirty all over, and taking the rectangle empties it, so the second call has
    // nothing to return.
    EXPECT_EQ(target.TakeDirtyRect(), (TexelRect{0, 0, 4, 4}));
    EXPECT_TRUE(target.TakeDirtyRect().Empty());

    target.SetBaseColor(Color::green);  // tints the same picture again
    // Red times green is black. Alpha returns to 255 because the tint starts from the picture
    // again, not from the half-clear pixels shown before.
    EXPECT_EQ(target.Pixels()[0], (Color32{0, 0, 0, 255}));
}

TEST_F(PaintableTextureTest, ThePictureStandsUprightAndRowZeroIsTheBottom) {
    auto& target = Paintable("Sheet", Quad(), 2);
    Bitmap picture(1, 2);  // top row red, bottom row blue, as the picture is stored
    picture.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    target.SetBaseTexture(std::make_shared<Bitmap>(picture));
    EXPECT_EQ(target.Pixels()[0], (Color32{0, 0, 255, 255}));  // bottom-left
    // Index 2 is row 1, column 0 of a 2 x 2 texture: the picture's first row ends up in the last
    // row of texels.
    EXPECT_EQ(target.Pixels()[2], (Color32{255, 0, 0, 255}));  // top-left
}

TEST_F(PaintableTextureTest, TheDirtyRectCoversEveryChangedTexel) {
    auto& target = Paintable("Cover", Cover(), 128);
    // Throws away the rectangle of the whole new texture, which would otherwise hide what the
    // stamp adds.
    target.TakeDirtyRect();
    // A copy of the pixels, since the stamp below changes the texture's own.
    std::vector<Color32> before = target.Pixels();
    Sphere(Color::red, 0.1f).Paint(target, {0.69f, 0.04f, 0.2f}, Quaternion::identity, false);  // over an edge
    auto changed = Changed(before, target.Pixels());
    ASSERT_FALSE(changed.empty());
    TexelRect dirty = target.TakeDirtyRect();
    EXPECT_TRUE(Covers(dirty, 128, changed));
    // A rectangle of the whole texture would also cover the changes; this makes sure it stays
    // below half.
    EXPECT_LT(dirty.Width() * dirty.Height(), 128 * 128 / 2);
    EXPECT_TRUE(target.TakeDirtyRect().Empty());
}

TEST_F(PaintableTextureTest, APreviewIsShownForOneFrameAndNeverPainted) {
    auto& target = Paintable("Quad", Quad(), 32);
    target.TakeDirtyRect();
    const std::vector<Color32> blank(32 * 32, kWhite);
    Sphere(Color::red, 0.3f).Paint(target, Vector3::zero, Quaternion::identity, true);
    auto previewed = Changed(blank, target.Pixels());
    ASSERT_FALSE(previewed.empty());
    // The preview shows in Pixels but must not reach BasePixels, the lasting paint.
    EXPECT_TRUE(Changed(blank, target.BasePixels()).empty());
    EXPECT_TRUE(Covers(target.TakeDirtyRect(), 32, previewed));

    NextFrame();
    EXPECT_TRUE(Changed(blank, target.Pixels()).empty());
    // Taking the preview away changed those texels back: they go up again.
    EXPECT_TRUE(Covers(target.TakeDirtyRect(), 32, previewed));
}

TEST_F(PaintableTextureTest, PaintUnderAPreviewShowsThePreviewOnTopUntilTheFrameEnds) {
    auto& target = Paintable("Quad", Quad(), 32);
    const size_t middle = 16 * 32 + 16;
    Sphere(Color::red, 0.3f).Paint(target, Vector3::zero, Quaternion::identity, true);
    // Painted after the preview and over a wider circle, yet the preview keeps its place on top
    // within the frame.
    Sphere(Color::blue, 0.6f).Paint(target, Vector3::zero, Quaternion::identity, false);
    EXPECT_EQ(target.Pixels()[middle], Color::red.ToRGBA8());
    EXPECT_EQ(target.BasePixels()[middle], Color::blue.ToRGBA8());
    // Around the preview the new paint shows at once.
    const size_t ring = 16 * 32 + 23;  // 0.47 from the middle
    EXPECT_EQ(target.Pixels()[ring], Color::blue.ToRGBA8());

    NextFrame();
    EXPECT_EQ(target.Pixels()[middle], Color::blue.ToRGBA8());
}

TEST_F(PaintableTextureTest, PreviewsRedrawnEveryFrameFollowTheStamp) {
    auto& target = Paintable("Quad", Quad(), 32);
    // Columns 4 and 27 have their centres at -0.72 and 0.72, so each lies inside one of the two
    // stamps and far from the other.
    const size_t left = 16 * 32 + 4, right = 16 * 32 + 27;
    Sphere(Color::red, 0.2f).Paint(target, {-0.7f, 0, 0}, Quaternion::identity, true);
    EXPECT_EQ(target.Pixels()[left], Color::red.ToRGBA8());
    NextFrame();
    Sphere(Color::red, 0.2f).Paint(target, {0.7f, 0, 0}, Quaternion::identity, true);
    // The first preview went with its frame, so moving the stamp leaves no trail.
    EXPECT_EQ(target.Pixels()[left], kWhite);
    EXPECT_EQ(target.Pixels()[right], Color::red.ToRGBA8());
}

TEST_F(PaintableTextureTest, CopiesKeepWhatWasPainted) {
    auto& target = Paintable("Quad", Quad(), 16);
    Sphere(Color::red, 0.3f).Paint(target, Vector3::zero, Quaternion::identity, false);
    auto& copy = Instantiate(target);
    EXPECT_EQ(copy.BasePixels(), target.BasePixels());
    // Painting the copy must give it pixels of its own; if both still wrote to one layer, the
    // comparison below would find them equal.
    Sphere(Color::blue, 0.3f).Paint(copy, Vector3::zero, Quaternion::identity, false);
    EXPECT_NE(copy.BasePixels(), target.BasePixels());
}

// Copies share their layers until one side paints: whichever it is, the other keeps
// what it had, previews included.
TEST_F(PaintableTextureTest, AnOriginalPaintedAfterBeingCopiedLeavesTheCopyAsItWas) {
    auto& target = Paintable("Quad", Quad(), 16);
    Sphere(Color::red, 0.3f).Paint(target, Vector3::zero, Quaternion::identity, false);
    // Held by value, so later paint on the original can't change what the copy is compared with.
    const std::vector<Color32> painted = target.BasePixels();
    auto& copy = Instantiate(target);
    // A preview on the original only; the check of copy.Pixels() below would catch it if it showed
    // through.
    Sphere(Color::green, 0.5f).Paint(target, Vector3::zero, Quaternion::identity, true);
    Sphere(Color::blue, 0.3f).Paint(target, {0.5f, 0, 0}, Quaternion::identity, false);
    EXPECT_EQ(copy.BasePixels(), painted);
    EXPECT_EQ(copy.Pixels(), painted);
    EXPECT_NE(target.BasePixels(), painted);

    // Clearing also writes to the layer, so it too must leave the copy's pixels alone.
    target.Clear();
    EXPECT_EQ(copy.BasePixels(), painted);
}

TEST_F(PaintableTextureTest, ABadSizeIsReportedAndPaintsNothing) {
    // The error is expected, so it is kept off stderr while LogCapture collects it. The checks
    // below are EXPECTs, which carry on after a failure, so the last line still turns stderr on
    // again for later tests.
    logging::SetStderr(false);
    LogCapture log;
    // With size 0 there are no texels: the stamp has nothing to paint and the layer stays empty.
    auto& target = Paintable("Quad", Quad(), 0);
    Sphere(Color::red, 0.3f).Paint(target, Vector3::zero, Quaternion::identity, false);
    EXPECT_TRUE(target.Pixels().empty());
    EXPECT_TRUE(log.Contains("PaintableTexture: size 0x0 is not positive"));
    logging::SetStderr(true);
}
