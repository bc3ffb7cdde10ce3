// Every synthesised sound is audible, never clips, starts and ends without a click
// (loops wrap without one), and renders the same samples every time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

float Peak(std::span<const float> s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

// How far frame i of one channel strays from the line through the two frames before
// it; a click is a sample far off that line. Indices wrap around the clip.
float Bend(std::span<const float> s, int channel, std::ptrdiff_t i) {
    const auto frames = static_cast<std::ptrdiff_t>(s.size() / 2);
    auto at = [&](std::ptrdiff_t f) { return s[2 * ((f % frames + frames) % frames) + channel]; };
    return std::abs(at(i) - 2 * at(i - 1) + at(i - 2));
}

float LargestBend(std::span<const float> s, int channel) {
    float bend = 0;
    for (std::ptrdiff_t i = 2; i < static_cast<std::ptrdiff_t>(s.size() / 2); ++i) bend = std::max(bend, Bend(s, channel, i));
    return bend;
}

}  // namespace

TEST(SynthTest, EverySoundIsAudibleUnclippedAndClickFree) {
    for (std::string_view name : Synth::Names()) {
        SCOPED_TRACE(name);
        const AudioClip clip = Synth::Make(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip.Name(), name);
        const auto s = clip.Samples();
        EXPECT_GT(Peak(s), 0.1f);
        EXPECT_LE(Peak(s), 1.0f);
        EXPECT_GT(clip.Length(), 0.05f);
        EXPECT_LT(clip.Length(), 20.0f);
        for (int channel = 0; channel < 2; ++channel) {
            const float first = s[channel], last = s[s.size() - 2 + channel];
            if (Synth::IsLoop(name)) {
                // Across the seam the wave bends no more than anywhere inside the clip.
                const float inside = LargestBend(s, channel);
                EXPECT_LE(Bend(s, channel, 0), inside) << "seam in channel " << channel;
                EXPECT_LE(Bend(s, channel, 1), inside) << "seam in channel " << channel;
            } else {
                EXPECT_LT(std::abs(first), 1e-3f);
                EXPECT_LT(std::abs(last), 1e-3f);
            }
        }
    }
}

TEST(SynthTest, RendersTheSameSamplesEveryTime) {
    for (std::string_view name : Synth::Names()) {
        SCOPED_TRACE(name);
        const auto a = Synth::Make(name), b = Synth::Make(name);
        EXPECT_TRUE(std::equal(a.Samples().begin(), a.Samples().end(), b.Samples().begin(), b.Samples().end()));
    }
}

TEST(SynthTest, UnknownNameGivesAnEmptyClipAndOneLine) {
    logging::SetStderr(false);
    LogCapture log;
    EXPECT_FALSE(Synth::Make("kazoo"));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Synth: no sound named 'kazoo'"}));
    logging::SetStderr(true);
}
