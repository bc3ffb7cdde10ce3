// Reading WAV files: the three sample formats, the chunk walk, and refusal of broken
// files with one log line and no read outside the buffer.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixFormat.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/WavBytes.h"

using namespace engine;
using namespace wavtest;

namespace {

// One input file and the samples it must decode to. The name goes into the failure trace, so a
// failing row can be told from the others.
struct FormatCase {
    const char* name;
    Bytes file;
    std::vector<float> expected;
};

// Many of these tests provoke log lines on purpose, so stderr is switched off around each test and
// back on afterwards. The lines are read through LogCapture instead.
class WavTest : public ::testing::Test {
protected:
    void SetUp() override { logging::SetStderr(false); }
    void TearDown() override { logging::SetStderr(true); }
};

}  // namespace

TEST_F(WavTest, ReadsPcm8Pcm16AndFloat32) {
    // Eight-bit samples are unsigned with silence at 128, so 192 gives (192 - 128) / 128 = 0.5 and
    // 0 gives -1. Sixteen-bit samples are signed and divide by 32768, so 16384 gives 0.5 and the
    // largest, 32767, stays just under 1. Float samples pass through unchanged.
    const FormatCase cases[] = {
        {"pcm8", Wav(1, 1, 22050, 8, {128, 255, 0, 192}), {0.0f, 127 / 128.0f, -1.0f, 0.5f}},
        {"pcm16", Wav(1, 1, 22050, 16, Pcm16({0, 16384, -32768, 32767})), {0.0f, 0.5f, -1.0f, 32767 / 32768.0f}},
        {"float32", Wav(3, 1, 22050, 32, Float32({0.0f, 0.5f, -1.0f, 0.25f})), {0.0f, 0.5f, -1.0f, 0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto wav = DecodeWav(c.file, error);
        ASSERT_TRUE(wav) << error;
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->sampleRate, 22050);
        // Exact comparison works because the divisors are powers of two, so each expected value
        // fits a float without rounding.
        EXPECT_EQ(wav->samples, c.expected);
    }
}

TEST_F(WavTest, SkipsOtherChunksWithTheirPaddingAndReadsExtensibleFormat) {
    // Tag 0xFFFE marks the extensible format, where the real sample format stands in the
    // sub-format GUID. The 16 basic bytes grow by 24 to 40: the size field, then the 22 bytes it
    // announces (2 for valid bits, 4 for the mask, 16 for the GUID).
    Bytes fmt = FmtBody(0xFFFE, 2, 48000, 32);
    Put16(fmt, 22);  // extension size
    Put16(fmt, 32);  // valid bits
    Put32(fmt, 3);   // channel mask
    Put16(fmt, 3);   // sub-format GUID begins with the float tag
    fmt.insert(fmt.end(), {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});
    Bytes chunks;
    // The chunk states size 3 but takes 4 bytes of body. A reader that stepped by the stated size
    // would look for the next chunk id one byte too early and miss "fmt ".
    PutChunk(chunks, "LIST", {1, 2, 3});  // odd size: one pad byte follows
    PutChunk(chunks, "fmt ", fmt);
    PutChunk(chunks, "data", Float32({0.25f, -0.5f, 0.75f, -1.0f}));
    std::string error;
    auto wav = DecodeWav(Riff(chunks), error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->samples, (std::vector<float>{0.25f, -0.5f, 0.75f, -1.0f}));
}

TEST_F(WavTest, MonoClipBecomesStereoAtTheMixRate) {
    LogCapture log;
    // Dividing by 32768 gives 0.25, -0.25 and 0.5, and each value goes to both left and right.
    // Three mono samples thus stay three frames but become six floats; a frame count other than 3
    // would mean the clip had been resampled.
    auto clip = AudioClip::FromWav("tone.wav", Wav(1, 1, 48000, 16, Pcm16({8192, -8192, 16384})));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(clip.Name(), "tone.wav");
    EXPECT_EQ(clip.Frames(), 3u);
    const std::vector<float> expected{0.25f, 0.25f, -0.25f, -0.25f, 0.5f, 0.5f};
    EXPECT_EQ(std::vector<float>(clip.Samples().begin(), clip.Samples().end()), expected);
}

TEST_F(WavTest, MalformedFilesAreRefusedWithOneLine) {
    // A valid file of 52 bytes: 44 of headers and 8 of samples. The rows below break one thing in
    // it at a time, so the message can be pinned to that one fault.
    const Bytes good = Wav(1, 1, 48000, 16, Pcm16({1, 2, 3, 4}));
    // Works on a copy, so changes made for one row don't leak into the next.
    auto with = [&](std::function<void(Bytes&)> change) {
        Bytes b = good;
        change(b);
        return b;
    };
    Bytes noData, noFmt, shortFmt, emptyData;
    PutChunk(noData, "fmt ", FmtBody(1, 1, 48000, 16));
    PutChunk(noFmt, "data", Pcm16({1, 2}));
    // Fourteen bytes is two short of the basic body that FmtBody builds, so the bits field is
    // missing.
    PutChunk(shortFmt, "fmt ", Bytes(14, 0));
    PutChunk(shortFmt, "data", Pcm16({1, 2}));
    PutChunk(emptyData, "fmt ", FmtBody(1, 1, 48000, 16));
    PutChunk(emptyData, "data", {});

    // Each row pairs a broken file with a piece of the message it must cause. The huge fmt size
    // guards against overflow: the body starts at offset 20, and 20 + 4294967280 wraps round to 4
    // in 32 bits, which would look as if it were inside the file. In the partial frame row, 6
    // bytes of data don't divide into 4-byte stereo frames.
    const struct {
        const char* name;
        Bytes file;
        const char* says;
    } cases[] = {
        {"shorter than a header", Bytes(good.begin(), good.begin() + 8), "too short for a RIFF header"},
        {"not WAVE", with([](Bytes& b) { std::memcpy(b.data() + 8, "AVI ", 4); }), "not a RIFF WAVE file"},
        {"truncated", Bytes(good.begin(), good.end() - 3), "RIFF size"},
        {"data size past the end", with([](Bytes& b) { Set32(b, kDataSizeAt, 1000); }), "chunk 'data' size 1000 runs past the end"},
        {"huge fmt size", with([](Bytes& b) { Set32(b, kFmtSizeAt, 0xFFFFFFF0u); }), "chunk 'fmt ' size 4294967280 runs past the end"},
        {"zero channels", with([](Bytes& b) { b[kChannelsAt] = 0; }), "zero channels"},
        {"three channels", with([](Bytes& b) { b[kChannelsAt] = 3; }), "3 channels"},
        {"zero sample rate", with([](Bytes& b) { Set32(b, kRateAt, 0); }), "sample rate 0 Hz"},
        {"24-bit", Wav(1, 1, 48000, 24, Bytes(6, 0)), "unsupported sample format"},
        {"block align", with([](Bytes& b) { b[kAlignAt] = 4; }), "block align 4"},
        {"partial frame", Wav(1, 2, 48000, 16, Pcm16({1, 2, 3})), "not a whole number of 4-byte frames"},
        {"no data", Riff(noData), "no 'data' chunk"},
        {"no fmt", Riff(noFmt), "no 'fmt ' chunk"},
        {"short fmt", Riff(shortFmt), "'fmt ' chunk is too short"},
        {"empty data", Riff(emptyData), "no sample frames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so the count below covers this file alone.
        LogCapture log;
        EXPECT_FALSE(AudioClip::FromWav("bad.wav", c.file));
        // Stops the test here if nothing was logged, since the next lines read the first entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("'bad.wav'"), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(c.says), std::string::npos) << log.Lines()[0];
    }
}

TEST_F(WavTest, EveryTruncationIsRefused) {
    const Bytes good = Wav(3, 2, 44100, 32, Float32({0.1f, 0.2f, 0.3f, 0.4f}));
    // The whole file is 60 bytes, so lengths 0 to 59 cut it inside every header, field and sample.
    // Even a loss of the last byte must be refused, because the RIFF size still promises it.
    for (std::size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        LogCapture log;
        EXPECT_FALSE(AudioClip::FromWav("cut.wav", Bytes(good.begin(), good.begin() + length)));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(WavTest, EncodeThenDecodeKeepsTheSamples) {
    const std::vector<float> samples{0.0f, 0.5f, -0.25f, 1.0f, -1.0f, 0.125f};
    // Built at the mix rate, so that the comparison below measures the encoding and not a change
    // of rate.
    const auto clip = AudioClip::FromFloat("x", samples, 2, MixFormat::sampleRate);
    for (auto encoding : {WavEncoding::Pcm16, WavEncoding::Float32}) {
        SCOPED_TRACE(encoding == WavEncoding::Pcm16 ? "pcm16" : "float32");
        std::string error;
        auto wav = DecodeWav(EncodeWav(clip, encoding), error);
        ASSERT_TRUE(wav) << error;
        EXPECT_EQ(wav->channels, 2);
        EXPECT_EQ(wav->sampleRate, MixFormat::sampleRate);
        ASSERT_EQ(wav->samples.size(), samples.size());
        // Sixteen bits can't hold 1.0: the nearest value is 32767 / 32768, one step of 1/32768
        // away. The tolerance allows two such steps; float samples must come back exactly.
        const float tolerance = encoding == WavEncoding::Pcm16 ? 1.0f / 16384 : 0.0f;
        for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(wav->samples[i], samples[i], tolerance);
    }
}
