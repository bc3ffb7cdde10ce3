#pragma once
// A sound player in the scene: its clip (Play/Stop), overlapping one-shots, looping,
// mute and volume. It plays through the main mixer; mute and volume reach sounds that
// are already playing, one-shots included. Disabling the component stops its sounds.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
public:
    AudioSource() = default;
    // A copy has the same settings and clip, and plays nothing yet.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    AudioClip clip;           // what Play plays
    bool playOnAwake = true;  // play clip when the component comes on

    bool loop() const { return looping; }
    void SetLoop(bool value);
    bool mute() const { return muted; }
    void SetMute(bool value);
    float volume() const { return level; }
    void SetVolume(float value);  // clamped to [0, 1]

    // clip plays from its start (a sound already playing is replaced).
    void Play();
    void Stop();  // the clip and every one-shot
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // clip is playing (one-shots do not count).
    bool isPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The mixer source, made on first use so that idle components cost nothing.
    Mixer::SourceId Source();

    Mixer::SourceId source = 0;
    bool looping = false;
    bool muted = false;
    float level = 1.0f;
};

}  // namespace engine
