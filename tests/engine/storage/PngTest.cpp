/*
 * Encodes, decodes, saves and loads pictures, comparing pixels where a picture is expected and
 * counting log lines where one is refused. Good input is repeatable noise; unusual and broken
 * input is built chunk by chunk or made by damaging an encoded file. Decoding gives four channels
 * whatever the file holds, so three-channel originals are widened before they are compared. An
 * allocation probe shows that oversized claims are turned down before pixel memory is requested.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Png.h"
#include "tests/engine/storage/AllocationProbe.h"
#include "tests/engine/storage/PngChunks.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
using namespace engine::test;

namespace {

// The same seed gives the same bytes, so a test can build the expected picture again instead of
// keeping it. The multiplication wraps at 32 bits, and the top byte of each step becomes a pixel
// byte.
Bitmap Noise(int width, int height, int channels, std::uint32_t seed = 1) {
    Bitmap image(width, height, channels);
    for (auto& p : image.pixels) {
        seed = seed * 1664525u + 1013904223u;
        p = static_cast<std::uint8_t>(seed >> 24);
    }
    return image;
}

// Needs a three-channel picture: it takes the bytes in threes and adds an opaque 255 after each,
// so a length that is not a multiple of 3 would run past the end.
Bitmap WithAlpha(const Bitmap& rgb) {
    Bitmap rgba;
    rgba.width = rgb.width;
    rgba.height = rgb.height;
    for (std::size_t i = 0; i < rgb.pixels.size(); i += 3) {
        rgba.pixels.insert(rgba.pixels.end(), rgb.pixels.begin() + static_cast<long>(i),
                           rgb.pixels.begin() + static_cast<long>(i + 3));
        rgba.pixels.push_back(255);
    }
    return rgba;
}

// Rewrites the data of the first chunk of `type` in a whole file, with a correct CRC
// unless `keepOldCrc`.
std::string EditChunk(const std::string& file, std::string_view type, const std::function<void(std::string&)>& edit,
                      bool keepOldCrc = false) {
    std::string out = file.substr(0, 8);
    bool done = false;
    // A chunk is a 4-byte length, a 4-byte name, the data and a 4-byte CRC, so 12 bytes is the
    // smallest that can still follow.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        std::uint32_t length = 0;
        // The length is stored high byte first: 00 00 00 0D gives 13. The cast keeps bytes from 80
        // up from being sign-extended.
        for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<std::uint8_t>(file[at + i]);
        std::string name = file.substr(at + 4, 4);
        std::string data = file.substr(at + 8, length);
        std::string crc = file.substr(at + 8 + length, 4);
        if (!done && name == type) {
            edit(data);
            done = true;
            std::string chunk = Chunk(name, data);
            // Chunk writes a length and CRC that fit the edited data; for a stale CRC its last
            // four bytes are swapped for the original ones.
            out += keepOldCrc ? chunk.substr(0, chunk.size() - 4) + crc : chunk;
        } else {
            out += file.substr(at, 12 + length);
        }
        // Steps by the length read from the source file, so an edit that changes the data's size
        // does not upset the walk.
        at += 12 + length;
    }
    return out;
}

class PngTest : public ::testing::Test {
protected:
    void SetUp() override { logging::SetStderr(false); }
    void TearDown() override { logging::SetStderr(true); }

    // Decoding `bytes` must give no picture and exactly one line naming them.
    void ExpectRefused(const std::string& bytes, const std::string& why) {
        // A new capture for each call, so lines from an earlier case are not counted.
        LogCapture log;
        EXPECT_FALSE(DecodePng(bytes, "Stencil/Star.png")) << why;
        ASSERT_EQ(log.Lines().size(), 1u) << why;
        // A result of 0 from rfind with start position 0 means that the line begins with this
        // text.
        EXPECT_EQ(log.Lines()[0].rfind("Stencil/Star.png: not a usable PNG picture (", 0), 0u) << log.Lines()[0];
    }
};

TEST_F(PngTest, RoundTripKeepsEveryPixelAndGivesRgba) {
    for (auto [w, h] : {std::pair{1, 1}, {37, 19}, {256, 256}}) {
        for (int channels : {3, 4}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(channels));
            Bitmap image = Noise(w, h, channels);
            auto bytes = EncodePng(image);
            ASSERT_TRUE(bytes);
            auto decoded = DecodePng(*bytes, "round trip");
            ASSERT_TRUE(decoded);
            EXPECT_TRUE(*decoded == (channels == 4 ? image : WithAlpha(image)));
        }
    }
}

TEST_F(PngTest, OtherPixelFormatsAreConvertedToRgba8) {
    struct Case {
        const char* name;
        int bitDepth, colorType;
        std::string row;  // one 2-pixel row, led by filter byte 0
        std::string extra;
        std::vector<std::uint8_t> expected;
    };
    // The rows hold null bytes, hence the explicit lengths. In the palette case the row 01 00
    // picks blue, then red; the single tRNS byte 40 gives entry 0, red, alpha 64, and blue stays
    // opaque. In the 1-bit case 80 is binary 1000 0000, so the first pixel is white and the second
    // black.
    const std::vector<Case> cases = {
        {"grey", 8, 0, std::string("\0\x10\xf0", 3), "", {16, 16, 16, 255, 240, 240, 240, 255}},
        {"grey and alpha", 8, 4, std::string("\0\x10\x80\xf0\x00", 5), "", {16, 16, 16, 128, 240, 240, 240, 0}},
        {"palette with transparency", 8, 3, std::string("\0\x01\x00", 3),
         Chunk("PLTE", std::string("\xff\x00\x00\x00\x00\xff", 6)) + Chunk("tRNS", std::string("\x40", 1)),
         {0, 0, 255, 255, 255, 0, 0, 64}},
        {"16-bit rgb", 16, 2, std::string("\0\xff\xff\x00\x00\x80\x00" "\x00\x00\xff\xff\x00\x00", 13), "",
         {255, 0, 128, 255, 0, 255, 0, 255}},
        {"grey 1-bit", 1, 0, std::string("\0\x80", 2), "", {255, 255, 255, 255, 0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = DecodePng(PngFile(2, 1, c.bitDepth, c.colorType, c.row, c.extra), c.name);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->channels, 4);
        EXPECT_EQ(decoded->pixels, c.expected);
    }
}

TEST_F(PngTest, BrokenFilesAreNoPictureWithOneLine) {
    const std::string good = *EncodePng(Noise(64, 64, 4));
    // One filter byte and a single RGB pixel, a full row for the 1-pixel-wide files below.
    const std::string pixelRow(1 + 3, '\0');
    struct Case {
        const char* why;
        std::string bytes;
    };
    // The cuts fall at different stages: 20 bytes ends just after the width in the header, and
    // dropping 12 removes exactly the empty end chunk. Recomputing the CRC lets damaged data pass
    // the checksum, so the fault has to be found while decompressing.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"garbage", std::string(2000, '\x5a')},
        {"a signature and then garbage", kSignature + std::string(2000, '\x5a')},
        {"cut after the signature", good.substr(0, 8)},
        {"cut inside the header", good.substr(0, 20)},
        {"cut inside the pixels", good.substr(0, good.size() / 2)},
        {"cut before the end chunk", good.substr(0, good.size() - 12)},
        {"IDAT bytes changed, CRC stale",
         EditChunk(good, "IDAT", [](std::string& d) { d[d.size() / 2] ^= 0x55; }, true)},
        {"IDAT bytes changed, CRC recomputed",
         EditChunk(good, "IDAT", [](std::string& d) { d.replace(d.size() / 2, 16, std::string(16, '\xff')); })},
        {"compressed data past the last row", PngFile(1, 1, 8, 2, pixelRow + std::string(1 << 20, '\0'))},
        {"zero width", PngFile(0, 1, 8, 2, pixelRow)},
        {"bit depth 8 with palette but no PLTE", PngFile(1, 1, 8, 3, std::string("\0\0", 2))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectRefused(c.bytes, c.why);
    }
}

TEST_F(PngTest, HugeClaimsAreRefusedBeforeThePixelsAreAllocated) {
    // A real 1024x1024 decode shows that the probe sees the pixel buffer.
    const std::string big = *EncodePng(Bitmap(1024, 1024));
    // Reset after encoding, so that the encoder's own buffers do not count towards the decode.
    ResetLargestAllocation();
    ASSERT_TRUE(DecodePng(big, "big"));
    // Four bytes for each pixel, 4,194,304 in all.
    EXPECT_GE(LargestAllocation(), 1024u * 1024 * 4);

    // 49 bytes, one filter byte and 16 RGB pixels, far less than the headers below claim. As RGBA,
    // 8000 by 8000 would take 256,000,000 bytes, against the limit of 1,048,576 checked for each
    // size.
    const std::string row(1 + 3 * 16, '\0');
    for (auto [w, h] : {std::pair{9000u, 9000u}, {9000u, 1u}, {1u, 9000u}, {8000u, 8000u}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ResetLargestAllocation();
        ExpectRefused(PngFile(w, h, 8, 2, row), "too large");
        EXPECT_LT(LargestAllocation(), 1u << 20);
    }
}

TEST_F(PngTest, EncodingRefusesImagesThatAreNotPictures) {
    Bitmap mismatched = Noise(4, 4, 4);
    // One byte short of what width, height and channels call for.
    mismatched.pixels.pop_back();
    // In order: an empty picture, the one with a byte missing, one with two channels, and one a
    // single pixel wider than the largest side.
    for (const Bitmap& bad : {Bitmap(), mismatched, Bitmap(2, 2, 2), Bitmap(kMaxPngSide + 1, 1, 3)}) {
        LogCapture log;
        EXPECT_FALSE(EncodePng(bad));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(PngTest, SavedPicturesLoadBackAndAMissingFileIsSilent) {
    TempDir dir;
    const auto path = dir / "level_1_image_done.png";
    ASSERT_TRUE(SavePng(path, Noise(300, 200, 3, 1)));
    // Same path and size but another seed, so only the pixels can tell which save is on disk.
    ASSERT_TRUE(SavePng(path, Noise(300, 200, 3, 2)));
    auto loaded = LoadPng(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 300);
    EXPECT_EQ(loaded->height, 200);
    EXPECT_TRUE(*loaded == WithAlpha(Noise(300, 200, 3, 2))) << "the second save replaced the first";

    // Starts after the saves and covers both loads below: the missing file must add nothing, so
    // the one line found at the end belongs to the broken file.
    LogCapture log;
    EXPECT_FALSE(LoadPng(dir / "level_2_image_done.png"));
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_TRUE(WriteFileAtomic(dir / "broken.png", "not a picture"));
    EXPECT_FALSE(LoadPng(dir / "broken.png"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find((dir / "broken.png").string()), std::string::npos);
}

}  // namespace
