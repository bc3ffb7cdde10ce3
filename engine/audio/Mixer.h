#pragma once
// Sums the sounds of every source into the output. A source is one player: a main
// sound (Play, optionally looping), any number of overlapping one-shots, a volume and
// a mute flag that apply to all of them; a master volume scales everything.
//
// Threads: Mix runs on the audio device's thread, everything else on the game's.
// One mutex guards the sources; Mix holds it only while summing one buffer.
// Volume, mute and Stop glide over a few milliseconds so that they never click.
#include <cstdint>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Mixer {
public:
    using SourceId = std::uint32_t;  // 0 is never a source

    static constexpr int kGlideFrames = 240;  // 5 ms: volume glides and stop fades

    // The game's mixer, the one the audio device plays. Never destroyed, so that
    // sources released during shutdown still find it.
    static Mixer& Main();

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    SourceId AddSource();
    // Its sounds fade out and the id stops meaning anything. Unknown ids are ignored
    // here and by every call below.
    void RemoveSource(SourceId id);

    // Starts clip from its beginning as the source's main sound; a main sound already
    // playing fades out. An empty clip only stops it.
    void Play(SourceId id, const AudioClip& clip);
    // Fades out the main sound and every one-shot of the source.
    void Stop(SourceId id);
    // Adds clip once on top of whatever the source plays, scaled by volumeScale.
    void PlayOneShot(SourceId id, const AudioClip& clip, float volumeScale = 1.0f);
    // The main sound is playing (one-shots do not count); true while muted too.
    bool IsPlaying(SourceId id) const;

    void SetLoop(SourceId id, bool loop);  // applies to the main sound at once
    void SetVolume(SourceId id, float volume);  // clamped to [0, 1]
    void SetMute(SourceId id, bool mute);  // muted sounds go on playing, unheard

    void SetMasterVolume(float volume);  // clamped to [0, 1]
    float MasterVolume() const;

    // Overwrites out (interleaved stereo) with the next stretch of sound, clamped to
    // [-1, 1], and moves every sound on by out.size() / 2 frames.
    void Mix(std::span<float> out);

private:
    struct Voice {
        AudioClip clip;
        std::size_t frame = 0;
        float volume = 1.0f;
        bool loop = false;
        bool stopping = false;
        int fadeLeft = kGlideFrames;  // frames of sound left once stopping
        bool Playing() const { return static_cast<bool>(clip); }
    };
    struct Source {
        Voice main;
        std::vector<Voice> others;  // one-shots and fading former main sounds
        float volume = 1.0f;
        float gain = 1.0f;  // what is heard now, gliding towards Target()
        bool mute = false;
        bool loop = false;
        bool removed = false;  // dropped once its last voice has faded
        float Target() const { return mute ? 0.0f : volume; }
        bool Idle() const { return !main.Playing() && others.empty(); }
    };

    Source* Find(SourceId id);
    const Source* Find(SourceId id) const;
    void StopMain(Source& source);
    // A source that is silent jumps to its new gain: nothing can click.
    void SnapIfIdle(Source& source);
    void SnapMasterIfIdle();
    void MixSource(Source& source, const float* master, std::span<float> out);
    // Adds the voice into out; a voice that ends or has faded away loses its clip.
    static void MixVoice(Voice& voice, const float* gain, std::span<float> out);

    mutable std::mutex mutex;
    std::unordered_map<SourceId, Source> sources;
    SourceId nextId = 1;
    float masterVolume = 1.0f;
    float masterGain = 1.0f;
};

}  // namespace engine
