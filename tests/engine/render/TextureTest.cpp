// CPU textures: row order against pictures, formats, rectangle updates and sampling.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

// A 2x3 picture, top row first: red red / green green / blue blue (alpha 128).
Bitmap Stripes() {
    Bitmap picture(2, 3);
    const std::uint8_t rows[3][4] = {{255, 0, 0, 128}, {0, 255, 0, 128}, {0, 0, 255, 128}};
    // Four bytes per pixel, rows packed without gaps: pixel (1, 2) starts at (2 * 2 + 1) * 4 = 20,
    // the last four of the 24 bytes.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            std::copy(rows[y], rows[y] + 4, &picture.pixels[(static_cast<size_t>(y) * 2 + x) * 4]);
    return picture;
}

TEST(Texture, PicturesStandUprightAndComeBackTheSame) {
    const Bitmap picture = Stripes();
    Texture texture(picture);
    // A picture counts its rows from the top, a texture from the bottom, so picture row 0 of 3 is
    // texture row 2, and the blue row 2 is texture row 0.
    EXPECT_EQ(texture.GetPixel32(0, 2), (Color32{255, 0, 0, 128}));  // top row at the top
    EXPECT_EQ(texture.GetPixel32(1, 0), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(texture.ToImage(), picture);
}

TEST(Texture, RgbTexturesReadOpaque) {
    Texture texture(Stripes(), TextureFormat::RGB24);
    // The picture's alpha of 128 has no place in RGB24 and reads back as 255; the alpha of 0
    // written below does the same. A blank RGB24 texture is therefore opaque black, not clear.
    EXPECT_EQ(texture.GetPixel32(0, 0).a, 255);
    texture.SetPixel(0, 0, Color(1, 1, 1, 0));
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{255, 255, 255, 255}));
    Texture blank(2, 2, TextureFormat::RGB24);
    EXPECT_EQ(blank.GetPixel32(1, 1), (Color32{0, 0, 0, 255}));
}

TEST(Texture, MadeFromPixelsTakesThemAsTheyAreOrRefusesAWrongCount) {
    const std::vector<Color32> pixels{kRed, kGreen, kBlue, {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    Texture rgba(3, 2, pixels);
    EXPECT_EQ(rgba.GetPixels32(), pixels);
    // With a width of 3, pixel (0, 1) is entry 1 * 3 + 0 = 3 of the list.
    EXPECT_EQ(rgba.GetPixel32(0, 1), (Color32{1, 2, 3, 4}));  // bottom row first
    const Texture::Dirty dirty = rgba.TakeDirty();
    // The far edges are exclusive, so (0, 0, 3, 2) is the whole texture: all of it still waits for
    // upload.
    EXPECT_EQ(std::tie(dirty.x0, dirty.y0, dirty.x1, dirty.y1), std::make_tuple(0, 0, 3, 2));
    EXPECT_EQ(Texture(3, 2, pixels, TextureFormat::RGB24).GetPixel32(2, 1), (Color32{9, 10, 11, 255}));

    logging::SetStderr(false);
    LogCapture log;
    // Six pixels for a 2x2 texture: the list is refused as a whole, and the texture keeps its size
    // but stays clear.
    Texture refused(2, 2, pixels);
    EXPECT_EQ(refused.GetPixels32(), std::vector<Color32>(4, kClear));
    EXPECT_EQ(log.Lines().size(), 1u);
    logging::SetStderr(true);
}

TEST(Texture, UpdateRectClipsAndMarksOnlyWhatChanged) {
    Texture texture(8, 8);
    // Takes away anything marked so far, so the next TakeDirty reports the update alone.
    texture.TakeDirty();
    const std::uint64_t version = texture.Version();
    const std::vector<Color32> block(9, kGreen);
    // The block covers x 6 to 8 and y -1 to 1. Clipped to the 8x8 texture, x 6 to 7 and y 0 to 1
    // remain, which is the dirty rectangle (6, 0, 8, 2) with exclusive ends.
    texture.UpdateRect(6, -1, 3, 3, block.data());  // hangs over the right and bottom edges
    EXPECT_GT(texture.Version(), version);
    EXPECT_EQ(texture.GetPixel32(6, 0), kGreen);
    EXPECT_EQ(texture.GetPixel32(7, 1), kGreen);
    EXPECT_EQ(texture.GetPixel32(5, 0), kClear);
    EXPECT_EQ(texture.GetPixel32(6, 2), kClear);
    const Texture::Dirty dirty = texture.TakeDirty();
    EXPECT_EQ(std::tie(dirty.x0, dirty.y0, dirty.x1, dirty.y1), std::make_tuple(6, 0, 8, 2));
    EXPECT_TRUE(texture.TakeDirty().Empty());

    // Two single pixels merge into the one rectangle around both: from (1, 1) up to, but not
    // including, (4, 6).
    texture.SetPixel(1, 1, Color::red);
    texture.SetPixel(3, 5, Color::red);
    const Texture::Dirty both = texture.TakeDirty();
    EXPECT_EQ(std::tie(both.x0, both.y0, both.x1, both.y1), std::make_tuple(1, 1, 4, 6));
}

// The painter hands over a block of its full-width layer: rows a stride apart.
TEST(Texture, UpdateRectReadsEveryRowOfAWiderPicture) {
    const int stride = 5;
    std::vector<Color32> picture(static_cast<size_t>(stride) * 3);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = {static_cast<std::uint8_t>(i), 7, 9, 100};
    for (const TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        Texture texture(4, 4, format);
        // The pointer starts at column 1, so the three rows read begin at entries 1, 6 and 11.
        // Stepping by the width of 3 instead of the stride would shear the block.
        texture.UpdateRect(1, 1, 3, 3, &picture[1], stride);  // columns 1..3 of each row
        for (int y = 1; y < 4; ++y)
            for (int x = 1; x < 4; ++x) {
                // Texture row y comes from picture row y - 1, while the columns match: (1, 2)
                // expects entry 1 * 5 + 1 = 6.
                Color32 expected = picture[static_cast<size_t>(y - 1) * stride + static_cast<size_t>(x)];
                if (format == TextureFormat::RGB24) expected.a = 255;
                EXPECT_EQ(texture.GetPixel32(x, y), expected) << x << ", " << y;
            }
        EXPECT_EQ(texture.GetPixel32(0, 1).r, 0);
    }
}

TEST(Texture, BilinearSamplesBlendNeighboursAndWrap) {
    Texture texture(2, 1);
    texture.SetPixels32({kRed, kBlue});
    // Texel centres lie at (i + 0.5) / width, here 0.25 and 0.75. At u = 0.5 the sample is halfway
    // between them, so red and blue mix equally.
    EXPECT_TRUE(texture.GetPixelBilinear(0.25f, 0.5f) == Color::red);  // a texel centre
    EXPECT_TRUE(texture.GetPixelBilinear(0.5f, 0.5f) == Color(0.5f, 0, 0.5f, 1));
    // At u = 1 the sample lies half a texel past blue's centre. Clamping takes blue again as the
    // missing neighbour; Repeat takes texel 0, which gives the even mix.
    EXPECT_TRUE(texture.GetPixelBilinear(1.0f, 0.5f) == Color::blue);  // clamped
    texture.wrapMode = TextureWrapMode::Repeat;
    EXPECT_TRUE(texture.GetPixelBilinear(1.0f, 0.5f) == Color(0.5f, 0, 0.5f, 1));  // blends into texel 0
}

TEST(Texture, BadInputIsRefusedWithOneLine) {
    logging::SetStderr(false);
    Texture texture(2, 2);
    {
        // Each block has its own capture, so its count starts from zero.
        LogCapture log;
        texture.SetPixels32({kRed});
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(texture.GetPixel32(0, 0), kClear);
    }
    {
        LogCapture log;
        Bitmap broken(4, 4);
        // Three bytes where a 4x4 picture needs 64: the texture still gets the stated size,
        // without reading past the short buffer.
        broken.pixels.resize(3);
        Texture fromBroken(broken);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(fromBroken.Width(), 4);
    }
    {
        LogCapture log;
        // After this the CPU copy is gone, so a write is refused with a line and ToImage has
        // nothing to return.
        texture.Apply(true);  // pixels now only on the GPU
        EXPECT_FALSE(texture.IsReadable());
        texture.SetPixel(0, 0, Color::red);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(texture.ToImage().Empty());
    }
    logging::SetStderr(true);
}

}  // namespace
