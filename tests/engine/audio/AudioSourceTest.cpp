// The scene component on the main mixer: play on awake, live mute and volume (one-shots
// included), stop on disable, and clones that play on their own.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixFormat.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr int kGlide = Mixer::kGlideFrames;

// A full second of one value: the sample heard is then simply that value times the gain in force,
// wherever playback stands.
AudioClip Constant(float value) {
    return AudioClip::FromFloat("c", std::vector<float>(48000, value), 1, MixFormat::sampleRate);
}

// The last left sample of the next `frames` frames of the main mixer.
float Heard(int frames = 2 * kGlide) {
    std::vector<float> out(frames * 2);
    // The main mixer is shared by the whole program and moves on with each call. By default two
    // glides are mixed, so a change of volume or mute has settled before the last sample is read.
    Mixer::Main().Mix(out);
    return out[out.size() - 2];
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Heard(4096); }  // fades left over from earlier tests run out
    World world;
    // Declared after the world because it is created from it.
    GameObject& object = world.CreateGameObject("Speaker");
};

}  // namespace

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSceneIsBuilt) {
    world.RegisterScene("Room", [](Scene& scene) {
        auto& source = scene.CreateGameObject("Music").AddComponent<AudioSource>();
        // The clip is set after AddComponent returns, so playing on awake has to wait until the
        // scene function has filled the source in.
        source.clip = Constant(0.25f);
        source.SetLoop(true);
    });
    world.LoadScene("Room");
    auto* source = world.FindObjectOfType<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
}

TEST_F(AudioSourceTest, MuteAndVolumeReachPlayingSoundsAndOneShots) {
    auto& source = object.AddComponent<AudioSource>();
    source.clip = Constant(0.2f);
    source.Play();
    source.PlayOneShot(Constant(0.4f), 0.5f);
    // 0.2 from the clip plus 0.4 * 0.5 from the one-shot. Halving the source's volume then halves
    // both to 0.2.
    EXPECT_FLOAT_EQ(Heard(), 0.4f);
    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Heard(), 0.2f);
    source.SetMute(true);
    source.PlayOneShot(Constant(0.4f));
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, SettingsMadeBeforeTheFirstSoundApply) {
    auto& source = object.AddComponent<AudioSource>();
    source.SetMute(true);
    source.PlayOneShot(Constant(0.5f));
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    // The one-shot started under mute is still running, so it becomes audible again, at 0.5 * 0.5.
    source.SetMute(false);
    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsItsSounds) {
    auto& source = object.AddComponent<AudioSource>();
    source.clip = Constant(0.3f);
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(Heard(), 0.0f);

    source.SetEnabled(true);
    // A one-shot is used here so that destroying the object has to stop more than the main sound.
    source.PlayOneShot(Constant(0.3f));
    world.Destroy(object);
    world.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

TEST_F(AudioSourceTest, CloneHasTheSettingsAndItsOwnPlayback) {
    auto& source = object.AddComponent<AudioSource>();
    source.clip = Constant(0.1f);
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    auto* copy = world.Instantiate(object).GetComponent<AudioSource>();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->clip == source.clip);
    EXPECT_TRUE(copy->loop());
    EXPECT_FLOAT_EQ(copy->volume(), 0.5f);
    EXPECT_TRUE(copy->isPlaying());  // play on awake, on its own mixer source
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(copy->isPlaying());
    // Only the copy is left, at 0.1 * 0.5; the stopped original has faded out within the frames
    // mixed.
    EXPECT_FLOAT_EQ(Heard(), 0.05f);
}
