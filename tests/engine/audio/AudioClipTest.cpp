// Clips convert once to the mix format: int16 scaling, mono to stereo, resampling
// that keeps pitch and level and does not fold treble down, and refusal of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixFormat.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Frame i stands for the time i / rate, so the same tone made at two rates is the same sound. That
// lets this supply both the input and the expected result of resampling.
std::vector<float> SineWave(double hz, int rate, int frames) {
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i) s[i] = static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    return s;
}

// Largest left-channel magnitude away from the edges, where the filter runs out of input.
float MiddlePeak(const AudioClip& clip) {
    const auto s = clip.Samples();
    float peak = 0;
    // Samples are interleaved stereo, so 2 * f is the left side of frame f. For 4800 frames this
    // looks at 1200 to 3599.
    for (std::size_t f = clip.Frames() / 4; f < clip.Frames() * 3 / 4; ++f) peak = std::max(peak, std::abs(s[2 * f]));
    return peak;
}

}  // namespace

TEST(AudioClipTest, Pcm16ScalesToUnitRangeAndMonoFillsBothSides) {
    // Dividing by 32768 takes the lowest value to exactly -1 and 16384 to 0.5.
    const std::int16_t pcm[] = {-32768, 0, 16384};
    auto clip = AudioClip::FromPcm16("p", pcm, 1, MixFormat::sampleRate);
    ASSERT_TRUE(clip);
    EXPECT_EQ(std::vector<float>(clip.Samples().begin(), clip.Samples().end()),
              (std::vector<float>{-1.0f, -1.0f, 0.0f, 0.0f, 0.5f, 0.5f}));
    // Length counts frames, not samples: 3 frames, though the stereo clip holds 6 values.
    EXPECT_FLOAT_EQ(clip.Length(), 3.0f / MixFormat::sampleRate);
}

TEST(AudioClipTest, ResamplingKeepsLengthPitchAndLevel) {
    const int frames = 44100 / 10;
    auto clip = AudioClip::FromFloat("sine", SineWave(1000, 44100, frames), 1, 44100);
    ASSERT_TRUE(clip);
    // 4410 frames * 48000 / 44100 gives 4800, still a tenth of a second.
    EXPECT_EQ(clip.Frames(), 4800u);
    const auto s = clip.Samples();
    const auto expected = SineWave(1000, MixFormat::sampleRate, 4800);
    // 200 frames at each end are left out, where the filter has too few neighbours to match the
    // ideal tone.
    for (std::size_t f = 200; f < 4600; ++f) {
        ASSERT_NEAR(s[2 * f], expected[f], 2e-3) << "frame " << f;
        ASSERT_EQ(s[2 * f], s[2 * f + 1]);
    }
}

TEST(AudioClipTest, DownsamplingRemovesToneAboveTheNewNyquist) {
    // 30 kHz at 96 kHz would fold to 18 kHz if merely interpolated.
    auto high = AudioClip::FromFloat("high", SineWave(30000, 96000, 9600), 1, 96000);
    // The control tone lies well below the new 24 kHz limit and must keep its level, so a filter
    // that silenced everything would fail.
    auto low = AudioClip::FromFloat("low", SineWave(5000, 96000, 9600), 1, 96000);
    ASSERT_TRUE(high && low);
    EXPECT_EQ(high.Frames(), 4800u);
    EXPECT_LT(MiddlePeak(high), 0.01f);
    EXPECT_NEAR(MiddlePeak(low), 1.0f, 0.01f);
}

TEST(AudioClipTest, NonFiniteSamplesBecomeSilence) {
    // Read as two stereo frames. Only the bad value itself becomes 0; the good one beside it in
    // the same frame stays.
    const float samples[] = {0.5f, NAN, INFINITY, -0.5f};
    auto clip = AudioClip::FromFloat("n", samples, 2, MixFormat::sampleRate);
    EXPECT_EQ(std::vector<float>(clip.Samples().begin(), clip.Samples().end()),
              (std::vector<float>{0.5f, 0.0f, 0.0f, -0.5f}));
}

TEST(AudioClipTest, BadShapesGiveAnEmptyClipAndOneLine) {
    logging::SetStderr(false);
    const float three[] = {0.1f, 0.2f, 0.3f};
    const struct {
        const char* says;
        std::span<const float> samples;
        int channels, rate;
    } cases[] = {
        {"3 channels", three, 3, 48000},
        {"0 channels", three, 0, 48000},
        {"sample rate 0 Hz", three, 1, 0},
        {"whole 2-channel frames", three, 2, 48000},
        {"has no samples", {}, 1, 48000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // A new capture per case starts with no lines, so exactly one line must come from this
        // clip alone.
        LogCapture log;
        auto clip = AudioClip::FromFloat("bad", c.samples, c.channels, c.rate);
        EXPECT_FALSE(clip);
        EXPECT_EQ(clip.Frames(), 0u);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(c.says), std::string::npos) << log.Lines()[0];
    }
    logging::SetStderr(true);
}
