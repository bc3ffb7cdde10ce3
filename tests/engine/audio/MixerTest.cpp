// The mixer summed straight into buffers (no device): overlap, volumes, mute, loops,
// ends, stops and the clamp.
#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/MixFormat.h"

using namespace engine;

namespace {

constexpr int kGlide = Mixer::kGlideFrames;

// Clip length is chosen per test, since many of them check the exact frame where a sound ends.
AudioClip Constant(float value, int frames) {
    return AudioClip::FromFloat("c", std::vector<float>(frames, value), 1, MixFormat::sampleRate);
}

// Each frame's value tells where in the clip it came from.
AudioClip Ramp(int frames) {
    std::vector<float> s(frames);
    // A sample of 0.2 came from frame 2000. Ten thousand frames stay just below 1, so the clamp
    // does not touch them.
    for (int i = 0; i < frames; ++i) s[i] = i * 1e-4f;
    return AudioClip::FromFloat("ramp", s, 1, MixFormat::sampleRate);
}

// Left channel of the next `frames` frames; the right is checked to match.
std::vector<float> Listen(Mixer& mixer, int frames) {
    // Each call moves the mixer on by that many frames, so successive calls hear successive
    // stretches of sound.
    std::vector<float> out(frames * 2);
    mixer.Mix(out);
    std::vector<float> left(frames);
    for (int i = 0; i < frames; ++i) {
        left[i] = out[2 * i];
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
    }
    return left;
}

bool AllZero(const std::vector<float>& s, std::size_t from = 0) {
    // Exact zero is meant: a faded sound must be gone, not merely very quiet.
    return std::all_of(s.begin() + from, s.end(), [](float v) { return v == 0.0f; });
}

// Each test has its own mixer, so unlike the main one no fades carry over. The source comes second
// because it is made from the mixer.
class MixerTest : public ::testing::Test {
protected:
    Mixer mixer;
    Mixer::SourceId source = mixer.AddSource();
};

}  // namespace

TEST_F(MixerTest, OverlappingOneShotsAreSummed) {
    mixer.PlayOneShot(source, Constant(0.25f, 100));
    Listen(mixer, 10);
    mixer.PlayOneShot(source, Constant(0.5f, 50));
    const auto out = Listen(mixer, 120);
    for (int i = 0; i < 120; ++i) {
        // The first sound has 90 of its 100 frames left when the second starts: both sound for 50
        // frames, then one for 40, then none.
        const float expected = i < 50 ? 0.75f : i < 90 ? 0.25f : 0.0f;
        ASSERT_FLOAT_EQ(out[i], expected) << "frame " << i;
    }
}

TEST_F(MixerTest, SourceVolumeOneShotScaleAndMasterMultiply) {
    const struct {
        float volume, scale, master, heard;
    } cases[] = {{1, 1, 1, 0.8f}, {0.5f, 1, 1, 0.4f}, {1, 0.25f, 1, 0.2f}, {0.5f, 0.5f, 0.5f, 0.1f}, {2, 1, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.scale << " " << c.master);
        // The factors multiply, as in 0.8 * 0.5 * 0.5 * 0.5 = 0.1, and a negative master gives
        // silence, not inverted sound. Each one-shot is heard to its end, so the next settings
        // meet an idle source and apply without a glide.
        mixer.SetVolume(source, c.volume);
        mixer.SetMasterVolume(c.master);
        mixer.PlayOneShot(source, Constant(0.8f, 10), c.scale);
        for (float v : Listen(mixer, 10)) ASSERT_FLOAT_EQ(v, c.heard);
    }
}

TEST_F(MixerTest, MutedSoundGlidesOutKeepsPlayingAndResumesFurtherOn) {
    mixer.Play(source, Ramp(10000));
    Listen(mixer, 1000);
    mixer.SetMute(source, true);
    const auto muted = Listen(mixer, 1000);
    EXPECT_GT(muted[0], 0.0f);  // no hard cut
    // The ramp itself rises, so samples that never rise here show the gain falling faster than the
    // clip climbs.
    EXPECT_TRUE(std::is_sorted(muted.begin(), muted.begin() + kGlide, std::greater<>()));
    EXPECT_TRUE(AllZero(muted, kGlide));
    EXPECT_TRUE(mixer.IsPlaying(source));

    mixer.SetMute(source, false);
    const auto back = Listen(mixer, 1000);
    // 1000 frames were heard and 1000 passed muted, so playback resumes at frame 2000. The first
    // glide is skipped while the gain is still rising.
    for (int i = kGlide; i < 1000; ++i) ASSERT_FLOAT_EQ(back[i], (2000 + i) * 1e-4f) << "frame " << i;
}

TEST_F(MixerTest, SettingsOfAnIdleSourceHoldFromTheFirstSample) {
    mixer.SetMute(source, true);
    mixer.PlayOneShot(source, Constant(0.5f, 100));
    // The check starts at the very first sample: with nothing sounding there is no level to glide
    // from. The 100 frames also use up the one-shot before the settings change again.
    EXPECT_TRUE(AllZero(Listen(mixer, 100)));

    mixer.SetMute(source, false);
    mixer.SetVolume(source, 0.5f);
    mixer.PlayOneShot(source, Constant(0.5f, 100));
    for (float v : Listen(mixer, 100)) ASSERT_FLOAT_EQ(v, 0.25f);
}

TEST_F(MixerTest, LoopWrapsUntilLoopingIsTurnedOff) {
    const float s[] = {0.1f, 0.2f, 0.3f};
    mixer.SetLoop(source, true);
    mixer.Play(source, AudioClip::FromFloat("l", s, 1, MixFormat::sampleRate));
    // Seven frames are two full passes and the first sample of a third, so there is no gap or
    // repeated sample at the wrap. The next call picks up at 0.2.
    EXPECT_EQ(Listen(mixer, 7), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    EXPECT_TRUE(mixer.IsPlaying(source));
    mixer.SetLoop(source, false);  // the pass under way is the last
    EXPECT_EQ(Listen(mixer, 4), (std::vector<float>{0.2f, 0.3f, 0.0f, 0.0f}));
    EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, MainSoundPlaysUntilItsLastFrameAndOneShotsDoNotCount) {
    mixer.PlayOneShot(source, Constant(0.1f, 1000));
    EXPECT_FALSE(mixer.IsPlaying(source));
    mixer.Play(source, Constant(0.2f, 100));
    EXPECT_TRUE(mixer.IsPlaying(source));
    // One frame short of the end the sound still plays; mixing the last frame ends it at once,
    // without waiting for another call.
    Listen(mixer, 99);
    EXPECT_TRUE(mixer.IsPlaying(source));
    Listen(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, StopFadesEverySoundOutWithinTheGlide) {
    // Looping makes sure the short clip cannot end by itself, so the silence must come from Stop.
    mixer.SetLoop(source, true);
    mixer.Play(source, Constant(0.3f, 50));
    mixer.PlayOneShot(source, Constant(0.2f, 5000));
    Listen(mixer, 10);
    mixer.Stop(source);
    // The source counts as stopped straight away, while the fade can still be heard. That fade
    // starts from the full 0.3 + 0.2.
    EXPECT_FALSE(mixer.IsPlaying(source));
    const auto out = Listen(mixer, 2 * kGlide);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_TRUE(std::is_sorted(out.begin(), out.begin() + kGlide, std::greater<>()));
    EXPECT_TRUE(AllZero(out, kGlide));
}

TEST_F(MixerTest, PlayReplacesTheMainSoundWithAFade) {
    mixer.SetLoop(source, true);
    mixer.Play(source, Constant(0.25f, 64));
    Listen(mixer, 10);
    mixer.Play(source, Constant(0.5f, 64));
    const auto out = Listen(mixer, 2 * kGlide);
    // The new sound starts at full level instead of fading in, so the first frame is 0.25 + 0.5.
    EXPECT_FLOAT_EQ(out[0], 0.75f);  // the old sound fades while the new one starts
    for (int i = kGlide; i < 2 * kGlide; ++i) ASSERT_FLOAT_EQ(out[i], 0.5f);
}

TEST_F(MixerTest, OutputIsClampedToUnitRange) {
    const auto other = mixer.AddSource();
    for (int i = 0; i < 3; ++i) {
        mixer.PlayOneShot(source, Constant(0.5f, 10));
        mixer.PlayOneShot(other, Constant(-0.5f, 20));
    }
    const auto out = Listen(mixer, 20);
    // Over the first 10 frames +1.5 and -1.5 cancel. The clamp must come after the whole sum:
    // limiting a running total to 1 could leave -0.5. From frame 10 only -1.5 remains, which
    // clamps to -1.
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[15], -1.0f);
}

TEST_F(MixerTest, StereoClipKeepsItsSides) {
    const float s[] = {0.1f, -0.2f};
    mixer.PlayOneShot(source, AudioClip::FromFloat("s", s, 2, MixFormat::sampleRate));
    // Mixed directly, because Listen expects both sides to be equal. The clip is a single frame,
    // so the second one is silent.
    std::vector<float> out(4);
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<float>{0.1f, -0.2f, 0.0f, 0.0f}));
}

TEST_F(MixerTest, RemovedSourceFadesOutAndIgnoresLaterCalls) {
    mixer.PlayOneShot(source, Constant(0.5f, 5000));
    mixer.RemoveSource(source);
    EXPECT_TRUE(AllZero(Listen(mixer, 2 * kGlide), kGlide));
    // The old id stays harmless after removal: playing on it starts nothing and makes no sound.
    mixer.Play(source, Constant(0.5f, 100));
    EXPECT_FALSE(mixer.IsPlaying(source));
    EXPECT_TRUE(AllZero(Listen(mixer, 100)));
}
