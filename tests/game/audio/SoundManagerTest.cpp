// The effects and music players: stored mute flags applied at start and at once,
// one-shots and music that obey them as heard on the mixer, and a track that goes on.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/core/audio/BackgroundMusic.h"

namespace bindery::test {
namespace {

using engine::Prefs;

// Checks SoundManager from three sides: the state of its two players, the integers in Prefs and
// the level on the mixer. The stored "sound" and "music" values reach the players when the manager
// starts, while the setters change player and store together. Tests of stored values therefore
// write Prefs first and then restart or load a scene. Tones of different levels show which clip is
// heard, since overlapping levels add up.
class SoundManagerTest : public AudioFixture {};

TEST_F(SoundManagerTest, FreshInstallMakesTwoUnmutedPlayersAndLoopsTheMusic) {
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->speaker && sound->music);
    EXPECT_NE(sound->speaker.Get(), sound->music.Get());
    EXPECT_EQ(&sound->speaker->gameObject(), &sound->gameObject());
    EXPECT_FALSE(sound->IsMuteSound());
    EXPECT_FALSE(sound->IsMuteMusic());
    EXPECT_FALSE(sound->speaker->mute());
    EXPECT_FALSE(sound->music->mute());
    EXPECT_TRUE(sound->music->loop());
    EXPECT_FALSE(sound->speaker->isPlaying());  // nothing plays by itself
}

TEST_F(SoundManagerTest, StoredFlagsMuteThePlayersAtStartOnlyWhenExactlyOne) {
    struct Case {
        int sound, music;
        bool soundMuted, musicMuted;
    };
    // The last case holds neither 0 nor 1: with 2 and -1 stored, both players must start unmuted,
    // so a plain non-zero test would not do.
    for (Case c : {Case{1, 0, true, false}, Case{0, 1, false, true}, Case{1, 1, true, true},
                   Case{2, -1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "sound=" << c.sound << " music=" << c.music);
        Prefs::SetInt("sound", c.sound);
        Prefs::SetInt("music", c.music);
        // Must follow the writes, since this test is about what the new manager picks up at its
        // start. Fetch Instance() again afterwards rather than keep a pointer from before.
        Restart();
        SoundManager* sound = SoundManager::Instance();
        EXPECT_EQ(sound->speaker->mute(), c.soundMuted);
        EXPECT_EQ(sound->music->mute(), c.musicMuted);
        EXPECT_EQ(sound->IsMuteSound(), c.soundMuted);
        EXPECT_EQ(sound->IsMuteMusic(), c.musicMuted);
    }
}

TEST_F(SoundManagerTest, SettersApplyAtOnceAndStoreOneOrZero) {
    SoundManager* sound = SoundManager::Instance();
    sound->SetIsMuteMusic(true);
    EXPECT_TRUE(sound->music->mute());
    // The fallback of -1 tells a missing key from a stored 0 or 1, so the check fails if the
    // setter wrote nothing.
    EXPECT_EQ(Prefs::GetInt("music", -1), 1);
    // The two flags are independent: muting music must not touch the speaker.
    EXPECT_FALSE(sound->speaker->mute());
    sound->SetIsMuteSound(true);
    EXPECT_TRUE(sound->speaker->mute());
    EXPECT_EQ(Prefs::GetInt("sound", -1), 1);
    sound->SetIsMuteMusic(false);
    EXPECT_FALSE(sound->music->mute());
    EXPECT_EQ(Prefs::GetInt("music", -1), 0);
}

TEST_F(SoundManagerTest, OneShotsOverlapAndAreSilentWhileSoundIsMuted) {
    SoundManager* sound = SoundManager::Instance();
    sound->PlayOneShot(Tone(0.1f));
    sound->PlayOneShot(Tone(0.2f));
    EXPECT_FLOAT_EQ(Heard(), 0.3f);
    // Lets both tones run out, so that the tones played below are the only ones left to hear.
    Heard(64);

    sound->SetIsMuteSound(true);
    sound->PlayOneShot(Tone(0.1f));
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    // Other code plays on the speaker directly; the player's mute covers it too.
    sound->speaker->PlayOneShot(Tone(0.1f));
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    Heard(64);

    // Muting sound leaves the music alone.
    sound->PlayMusic(Tone(0.25f, 48000));
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
}

TEST_F(SoundManagerTest, MusicGoesOnWhenAskedForAnotherTrackAndMutesAtOnce) {
    SoundManager* sound = SoundManager::Instance();
    engine::AudioClip first = Tone(0.25f, 48000);
    sound->PlayMusic(first);
    EXPECT_TRUE(sound->music->isPlaying());
    EXPECT_FLOAT_EQ(Heard(), 0.25f);

    // The request is ignored while a track is playing. The level stays 0.25; a replaced track
    // would give 0.5 and a layered one 0.75.
    sound->PlayMusic(Tone(0.5f, 48000));
    EXPECT_TRUE(sound->music->clip == first);
    EXPECT_FLOAT_EQ(Heard(), 0.25f);

    sound->SetIsMuteMusic(true);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    EXPECT_TRUE(sound->music->isPlaying());  // muted music goes on, unheard
    sound->SetIsMuteMusic(false);
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
}

TEST_F(SoundManagerTest, MusicLoops) {
    SoundManager* sound = SoundManager::Instance();
    sound->PlayMusic(Tone(0.25f, 600));
    // The tone's length of 600 fits more than six times into 4000, so a track that did not loop
    // would have ended by now.
    Heard(4000);
    EXPECT_TRUE(sound->music->isPlaying());
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
}

TEST_F(SoundManagerTest, MusicMutedInStoreStartsMutedAfterARestart) {
    Prefs::SetInt("music", 1);
    Restart();
    SoundManager::Instance()->PlayMusic(Tone(0.25f, 48000));
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    // Mute silences the player but does not refuse the track, so unmuting later can bring it back
    // without another PlayMusic.
    EXPECT_TRUE(SoundManager::Instance()->music->isPlaying());
}

TEST_F(SoundManagerTest, HandPlacedManagerKeepsItsAuthoredPlayers) {
    // Only the speaker is wired, and it sits on a child object. The music player is left empty, so
    // the manager has to make that one itself while keeping the speaker it was given.
    world->RegisterScene("Start", [](engine::Scene& scene) {
        engine::GameObject& object = scene.CreateGameObject("Sound Manager");
        auto& sound = object.AddComponent<SoundManager>();
        engine::GameObject& speakerObject = scene.CreateGameObject("Speaker", engine::Ref<engine::Transform>(&object.transform()));
        auto& speaker = speakerObject.AddComponent<engine::AudioSource>();
        speaker.playOnAwake = false;
        sound.speaker = speaker;
    });
    // Stored before the load, so the authored speaker has to receive the mute flag at start just
    // as a player made by the manager would.
    Prefs::SetInt("sound", 1);
    world->LoadScene("Start");
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->gameObject().Name(), "Sound Manager");
    EXPECT_EQ(sound->speaker->gameObject().Name(), "Speaker");
    EXPECT_TRUE(sound->speaker->mute());
    // Only the missing music player was added to the manager's object.
    EXPECT_EQ(sound->gameObject().GetComponents<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(sound->music.Get(), sound->gameObject().GetComponent<engine::AudioSource>());
}

TEST_F(SoundManagerTest, BackgroundMusicOfTheNextSceneLeavesTheTrackPlaying) {
    engine::AudioClip hubTrack = Tone(0.25f, 48000);
    // The clip is captured by value because the builder runs later, when the scene is loaded.
    world->RegisterScene("Room", [hubTrack](engine::Scene& scene) {
        scene.CreateGameObject("Music").AddComponent<BackgroundMusic>().audioClip = hubTrack;
    });
    world->RegisterScene("Gameplay Test", [](engine::Scene& scene) {
        scene.CreateGameObject("Music").AddComponent<BackgroundMusic>().audioClip = Tone(0.5f, 48000);
    });
    world->LoadScene("Room");
    Frame();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->music->clip == hubTrack);

    world->LoadSceneAsync("Gameplay Test");
    // Gives the asynchronous load time to finish and the new scene's BackgroundMusic a chance to
    // ask for its 0.5 track. Hearing 0.25 afterwards means the first track went on alone.
    Frame(2);
    EXPECT_EQ(SoundManager::Instance(), sound);  // the manager outlives the load
    EXPECT_TRUE(sound->music->clip == hubTrack);
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
}

}  // namespace
}  // namespace bindery::test
