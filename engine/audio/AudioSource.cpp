/*
 * Keeps the player's settings in the component and mirrors them to a mixer source once one exists.
 * Source makes it on the first Play or PlayOneShot; until then the setters only store values, and
 * Stop and isPlaying need no mixer.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

// The id is left at 0: sharing it would let one copy's destructor remove the source the other
// still plays through.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour<AudioSource>(other),
      clip(other.clip),
      playOnAwake(other.playOnAwake),
      looping(other.looping),
      muted(other.muted),
      level(other.level) {}

AudioSource::~AudioSource() {
    if (source != 0) Mixer::Main().RemoveSource(source);
}

void AudioSource::SetLoop(bool value) {
    looping = value;
    if (source != 0) Mixer::Main().SetLoop(source, value);
}

void AudioSource::SetMute(bool value) {
    muted = value;
    if (source != 0) Mixer::Main().SetMute(source, value);
}

void AudioSource::SetVolume(float value) {
    level = std::clamp(value, 0.0f, 1.0f);
    if (source != 0) Mixer::Main().SetVolume(source, level);
}

void AudioSource::Play() { Mixer::Main().Play(Source(), clip); }

void AudioSource::Stop() {
    if (source != 0) Mixer::Main().Stop(source);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    Mixer::Main().PlayOneShot(Source(), oneShot, volumeScale);
}

bool AudioSource::isPlaying() const { return source != 0 && Mixer::Main().IsPlaying(source); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

Mixer::SourceId AudioSource::Source() {
    if (source == 0) {
        Mixer& mixer = Mixer::Main();
        source = mixer.AddSource();
        // A new mixer source has default settings, so the ones stored so far are handed over
        // before any sound starts.
        mixer.SetLoop(source, looping);
        mixer.SetMute(source, muted);
        mixer.SetVolume(source, level);
    }
    return source;
}

}  // namespace engine
