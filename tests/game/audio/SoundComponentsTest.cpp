// The small sound components, heard on the mixer: a button's click sound through the
// real input path, a clip played from an event, and a random pick among clips.
#include <gtest/gtest.h>

#include <set>

#include "AudioFixture.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "game/core/audio/PlayRandomSound.h"
#include "game/core/audio/PlaySound.h"
#include "game/core/audio/SoundButton.h"

namespace bindery::test {
namespace {

// Plays sound components and judges them by the level Heard returns. Tones are given known levels
// and overlapping clips add up, so the number tells which clips are sounding. The components play
// through the SoundManager singleton, so its mute flag silences them all.
class SoundComponentsTest : public AudioFixture {};

TEST_F(SoundComponentsTest, AButtonWithSoundButtonPlaysItsSoundOnEveryClickUnlessMuted) {
    engine::RectTransform& canvas = MakeCanvas();
    engine::GameObject& object = Box("Play Button", canvas, {540, 400}, {300, 120}).gameObject();
    object.AddComponent<engine::Button>();
    object.AddComponent<SoundButton>().buttonSound = Tone(0.3f, 96000);
    Frame();
    EXPECT_FLOAT_EQ(Heard(), 0.0f);

    Tap({540, 400});
    EXPECT_FLOAT_EQ(Heard(), 0.3f);
    Tap({540, 400});
    EXPECT_FLOAT_EQ(Heard(), 0.6f);  // the second click overlaps the first

    // Tones from the earlier clicks may still be running, so a level of zero shows that muting
    // silences them as well as the new click.
    SoundManager::Instance()->SetIsMuteSound(true);
    Tap({540, 400});
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

TEST_F(SoundComponentsTest, SoundButtonWithoutAButtonDoesNothing) {
    engine::CreateGameObject("Label").AddComponent<SoundButton>().buttonSound = Tone(0.3f);
    Frame(2);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

TEST_F(SoundComponentsTest, PlaySoundPlaysItsClipOnTheSoundPlayer) {
    auto& play = engine::CreateGameObject("Coin Sound").AddComponent<PlaySound>();
    play.audioClip = Tone(0.2f);
    play.Play();
    EXPECT_FLOAT_EQ(Heard(), 0.2f);
    Heard(64);
    SoundManager::Instance()->SetIsMuteSound(true);
    play.Play();
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

TEST_F(SoundComponentsTest, PlayRandomSoundPlaysOneOfItsClipsEachTime) {
    auto& play = engine::CreateGameObject("Pop Sounds").AddComponent<PlayRandomSound>();
    play.randomAudio = {Tone(0.1f), Tone(0.2f), Tone(0.4f)};
    // A fixed seed makes the picks repeatable, so whether 60 of them cover all three clips does
    // not vary between runs.
    engine::Random::InitState(7);
    std::set<int> heard;
    for (int i = 0; i < 60; ++i) {
        play.PlayRandom();
        // Levels 0.1, 0.2 and 0.4 round to 1, 2 and 4. Two clips at once would give a sum such as
        // 3, which the expected set lacks.
        heard.insert(static_cast<int>(Heard() * 10.0f + 0.5f));  // exactly one clip at a time
        // Runs the clip out before the next pick, so levels do not add up.
        Heard(64);
    }
    EXPECT_EQ(heard, (std::set<int>{1, 2, 4}));
}

TEST_F(SoundComponentsTest, PlayRandomSoundWithoutClipsPlaysNothing) {
    auto& play = engine::CreateGameObject("Pop Sounds").AddComponent<PlayRandomSound>();
    play.PlayRandom();
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

}  // namespace
}  // namespace bindery::test
