// Nearest-neighbour scaling: the row bands per core count, and pixel results that do
// not depend on how the rows were shared out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pattern.h"
#include "engine/core/Log.h"
#include "game/core/capture/TextureScale.h"

using namespace engine;
using bindery::TextureScale;
using Band = TextureScale::ThreadData;

namespace {

struct BandCase {
    int cores;
    int height;
    std::vector<Band> bands;
};

class ScaleBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(ScaleBands, SplitTheRowsAsPlanned) {
    const BandCase& c = GetParam();
    EXPECT_EQ(TextureScale::Bands(c.cores, c.height), c.bands);
}

INSTANTIATE_TEST_SUITE_P(
    Cores, ScaleBands,
    ::testing::Values(
        // n is capped by the height: 8 cores, 6 rows, one row each.
        BandCase{8, 6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}},
        // The last band (the calling thread's) takes what the division leaves over.
        BandCase{4, 10, {{0, 2}, {2, 4}, {4, 6}, {6, 10}}},
        BandCase{3, 256, {{0, 85}, {85, 170}, {170, 256}}},
        BandCase{8, 256, {{0, 32}, {32, 64}, {64, 96}, {96, 128}, {128, 160}, {160, 192}, {192, 224}, {224, 256}}},
        BandCase{2, 2, {{0, 1}, {1, 2}}},
        BandCase{2, 7, {{0, 3}, {3, 7}}},
        // Fewer than two bands: everything on the calling thread.
        BandCase{1, 256, {{0, 256}}}, BandCase{8, 1, {{0, 1}}},
        BandCase{0, 5, {{0, 5}}}),
    [](const auto& info) {
        return std::to_string(info.param.cores) + "Cores" + std::to_string(info.param.height) + "Rows";
    });  // the core count unknown

// The formula, one pixel at a time, with no bands at all.
std::vector<Color32> Reference(const Texture& source, int newWidth, int newHeight) {
    const float ratioX = static_cast<float>(source.Width()) / static_cast<float>(newWidth);
    const float ratioY = static_cast<float>(source.Height()) / static_cast<float>(newHeight);
    std::vector<Color32> out;
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x)
            out.push_back(source.GetPixels32()[static_cast<size_t>(static_cast<int>(ratioY * static_cast<float>(y))) *
                                                   source.Width() +
                                               static_cast<int>(ratioX * static_cast<float>(x))]);
    return out;
}

struct ScaleCase {
    int width, height, newWidth, newHeight;
};

std::string CaseName(const ::testing::TestParamInfo<std::tuple<ScaleCase, int>>& info) {
    const ScaleCase& s = std::get<0>(info.param);
    return std::to_string(s.width) + "x" + std::to_string(s.height) + "_to_" + std::to_string(s.newWidth) + "x" +
           std::to_string(s.newHeight) + "_on_" + std::to_string(std::get<1>(info.param));
}

class PointScale : public ::testing::TestWithParam<std::tuple<ScaleCase, int>> {};

TEST_P(PointScale, MatchesTheSingleThreadedReferenceForEveryCoreCount) {
    const auto [size, cores] = GetParam();
    Texture texture = PatternTexture(size.width, size.height);
    const std::vector<Color32> expected = Reference(texture, size.newWidth, size.newHeight);
    TextureScale::Point(texture, size.newWidth, size.newHeight, cores);
    ASSERT_EQ(texture.Width(), size.newWidth);
    ASSERT_EQ(texture.Height(), size.newHeight);
    EXPECT_TRUE(texture.GetPixels32() == expected);
}

// Straight from a picture: the same pixels, into a texture of the new size, the picture
// untouched.
TEST_P(PointScale, FromPixelsGivesTheSameTextureAndLeavesThePicture) {
    const auto [size, cores] = GetParam();
    const Texture source = PatternTexture(size.width, size.height);
    const std::vector<Color32> picture = source.GetPixels32();
    Texture into(3, 3, TextureFormat::RGB24);
    TextureScale::Point(picture, size.width, size.height, into, size.newWidth, size.newHeight, cores);
    ASSERT_EQ(into.Width(), size.newWidth);
    ASSERT_EQ(into.Height(), size.newHeight);
    std::vector<Color32> expected = Reference(source, size.newWidth, size.newHeight);
    for (Color32& c : expected) c.a = 255;  // an RGB texture reads opaque
    EXPECT_TRUE(into.GetPixels32() == expected);
    EXPECT_TRUE(picture == source.GetPixels32());
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndCores, PointScale,
    ::testing::Combine(::testing::Values(ScaleCase{1024, 1024, 256, 256},  // the cover snapshot
                                         ScaleCase{300, 200, 97, 13},      // rows that do not divide evenly
                                         ScaleCase{10, 10, 10, 6},         // fewer rows than cores
                                         ScaleCase{3, 2, 8, 7},            // enlarging
                                         ScaleCase{5, 5, 1, 1}),
                       ::testing::Values(1, 2, 3, 8)),
    CaseName);

// Every fourth pixel of every fourth row, from (0, 0), on however many cores this machine has.
TEST(TextureScalePoint, CoverSnapshotTakesEveryFourthPixelOfEveryFourthRow) {
    Texture texture = PatternTexture(1024, 1024);
    TextureScale::Point(texture, 256, 256);
    ASSERT_EQ(texture.Width(), 256);
    ASSERT_EQ(texture.Height(), 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (texture.GetPixel32(x, y) != PatternPixel(4 * x, 4 * y))
                FAIL() << "pixel (" << x << ", " << y << ")";
}

TEST(TextureScalePoint, RefusesWhatItCannotScaleAndLeavesTheTexture) {
    logging::SetStderr(false);
    LogCapture log;
    Texture texture = PatternTexture(4, 4);
    texture.name = "Cover";
    TextureScale::Point(texture, 0, 4, 2);
    TextureScale::Point(texture, 4, -1, 2);
    EXPECT_EQ(log.Count("TextureScale: cannot scale texture 'Cover' to 0x4; left as it is"), 1);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(texture.GetPixels32(), PatternTexture(4, 4).GetPixels32());

    const std::vector<Color32> tooFew(15);
    TextureScale::Point(tooFew, 4, 4, texture, 2, 2, 2);
    EXPECT_EQ(log.Count("TextureScale: cannot scale a 4x4 picture of 15 pixels into texture 'Cover' at 2x2; left as it is"),
              1);
    EXPECT_EQ(texture.Width(), 4);

    texture.Apply(true);  // keeps no pixels from now on
    log.Clear();
    TextureScale::Point(texture, 2, 2, 2);
    EXPECT_EQ(log.Count("TextureScale: cannot scale texture 'Cover' to 2x2: it keeps no pixels; left as it is"), 1);
    EXPECT_EQ(texture.Width(), 4);
    logging::SetStderr(true);
}

}  // namespace
