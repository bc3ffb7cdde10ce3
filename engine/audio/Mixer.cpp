/*
 * Mixes sounds in two halves that meet under one mutex. The control calls edit sources: they start
 * voices, set targets and mark voices as stopping. Mix does the audible work, moving gains towards
 * their targets, adding samples, finishing fades and dropping what has ended. A voice counts as
 * playing while it holds a clip, so clearing the clip is how it ends. A replaced or stopped main
 * sound moves to others, where it fades while a new one may already play.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>

#include "engine/audio/MixFormat.h"

namespace engine {
namespace {

constexpr std::size_t kBlock = 256;  // frames summed per step, so gains fit on the stack
// A full change from 0 to 1 takes 240 frames, a change of 0.5 only 120: the slope is fixed, not
// the time.
constexpr float kGlideStep = 1.0f / Mixer::kGlideFrames;

// Fills out[0, n) with a value moving from current towards target at the glide rate.
void Glide(float& current, float target, float* out, std::size_t n) {
    if (current == target) {
        std::fill(out, out + n, current);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The clamp makes the last step just what is left, so current lands on target without
        // overshooting.
        current += std::clamp(target - current, -kGlideStep, kGlideStep);
        out[i] = current;
    }
}

}  // namespace

Mixer& Mixer::Main() {
    static Mixer* mixer = new Mixer;
    return *mixer;
}

Mixer::SourceId Mixer::AddSource() {
    std::lock_guard lock(mutex);
    const SourceId id = nextId++;
    sources.emplace(id, Source{});
    return id;
}

void Mixer::RemoveSource(SourceId id) {
    std::lock_guard lock(mutex);
    Source* source = Find(id);
    if (!source) return;
    StopMain(*source);
    for (Voice& voice : source->others) voice.stopping = true;
    source->removed = true;
    // An idle source can go at once. One with fading voices stays, hidden by Find, until Mix sees
    // it idle.
    if (source->Idle()) sources.erase(id);
}

void Mixer::Play(SourceId id, const AudioClip& clip) {
    std::lock_guard lock(mutex);
    Source* source = Find(id);
    if (!source) return;
    // Must come before the assignment below, which would otherwise cut the old sound off in
    // mid-wave.
    StopMain(*source);
    if (clip) source->main = Voice{.clip = clip, .loop = source->loop};
}

void Mixer::Stop(SourceId id) {
    std::lock_guard lock(mutex);
    Source* source = Find(id);
    if (!source) return;
    StopMain(*source);
    // Marking a voice that already fades changes nothing: fadeLeft is not reset, so a second Stop
    // does not lengthen the fade.
    for (Voice& voice : source->others) voice.stopping = true;
}

void Mixer::PlayOneShot(SourceId id, const AudioClip& clip, float volumeScale) {
    std::lock_guard lock(mutex);
    Source* source = Find(id);
    if (!source || !clip) return;
    source->others.push_back(Voice{.clip = clip, .volume = std::max(0.0f, volumeScale)});
}

bool Mixer::IsPlaying(SourceId id) const {
    std::lock_guard lock(mutex);
    const Source* source = Find(id);
    return source && source->main.Playing();
}

void Mixer::SetLoop(SourceId id, bool loop) {
    std::lock_guard lock(mutex);
    // Stored twice: in the voice for the sound now playing, in the source for the next Play.
    // Fading voices keep their own flag.
    if (Source* source = Find(id)) source->loop = source->main.loop = loop;
}

void Mixer::SetVolume(SourceId id, float volume) {
    std::lock_guard lock(mutex);
    if (Source* source = Find(id)) {
        source->volume = std::clamp(volume, 0.0f, 1.0f);
        SnapIfIdle(*source);
    }
}

void Mixer::SetMute(SourceId id, bool mute) {
    std::lock_guard lock(mutex);
    if (Source* source = Find(id)) {
        source->mute = mute;
        SnapIfIdle(*source);
    }
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex);
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    SnapMasterIfIdle();
}

float Mixer::MasterVolume() const {
    std::lock_guard lock(mutex);
    return masterVolume;
}

void Mixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard lock(mutex);
    SnapMasterIfIdle();
    const std::size_t frames = out.size() / MixFormat::channels;
    std::array<float, kBlock> master;
    for (std::size_t start = 0; start < frames; start += kBlock) {
        const std::size_t n = std::min(kBlock, frames - start);
        // One master ramp per block is shared by all sources, so a frame gets the same master gain
        // in each. 600 frames are done as 256, 256 and 88.
        Glide(masterGain, masterVolume, master.data(), n);
        const auto block = out.subspan(start * MixFormat::channels, n * MixFormat::channels);
        for (auto& entry : sources) MixSource(entry.second, master.data(), block);
    }
    std::erase_if(sources, [](const auto& entry) { return entry.second.removed && entry.second.Idle(); });
    // Clamped only after all sources are summed: 0.8 and 0.7 together give 1.5, which becomes 1.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

// The pointer is good only while the mutex is held, as Mix erases sources.
Mixer::Source* Mixer::Find(SourceId id) {
    auto it = sources.find(id);
    return it == sources.end() || it->second.removed ? nullptr : &it->second;
}

const Mixer::Source* Mixer::Find(SourceId id) const {
    auto it = sources.find(id);
    return it == sources.end() || it->second.removed ? nullptr : &it->second;
}

void Mixer::StopMain(Source& source) {
    if (!source.main.Playing()) return;
    source.main.stopping = true;
    source.others.push_back(std::move(source.main));
    source.main = Voice{};
}

void Mixer::SnapIfIdle(Source& source) {
    if (source.Idle()) source.gain = source.Target();
}

void Mixer::SnapMasterIfIdle() {
    for (const auto& entry : sources)
        if (!entry.second.Idle()) return;
    masterGain = masterVolume;
}

void Mixer::MixSource(Source& source, const float* master, std::span<float> out) {
    SnapIfIdle(source);
    if (source.Idle()) return;
    const std::size_t n = out.size() / MixFormat::channels;
    std::array<float, kBlock> gain;
    Glide(source.gain, source.Target(), gain.data(), n);
    for (std::size_t i = 0; i < n; ++i) gain[i] *= master[i];
    if (source.main.Playing()) MixVoice(source.main, gain.data(), out);
    for (Voice& voice : source.others) MixVoice(voice, gain.data(), out);
    std::erase_if(source.others, [](const Voice& voice) { return !voice.Playing(); });
}

void Mixer::MixVoice(Voice& voice, const float* gain, std::span<float> out) {
    const float* samples = voice.clip.Samples().data();
    const std::size_t frames = voice.clip.Frames();
    const std::size_t n = out.size() / MixFormat::channels;
    float* dest = out.data();
    // A looping clip of 1000 frames at frame 900 fills a block of 256 as 100 frames, a wrap to 0,
    // then 156.
    for (std::size_t i = 0; i < n;) {
        if (voice.frame >= frames) {
            if (!voice.loop) break;
            voice.frame = 0;
        }
        // A stretch without a wrap or an end, summed in one tight loop.
        const std::size_t run = std::min(n - i, frames - voice.frame);
        const float* from = samples + 2 * voice.frame;
        if (!voice.stopping) {
            for (std::size_t k = 0; k < run; ++k) {
                const float g = gain[i + k] * voice.volume;
                dest[2 * (i + k)] += from[2 * k] * g;
                dest[2 * (i + k) + 1] += from[2 * k + 1] * g;
            }
        } else {
            const std::size_t left = std::min<std::size_t>(run, voice.fadeLeft);
            for (std::size_t k = 0; k < left; ++k) {
                // The factor falls from 240/240 to 1/240. If this run has only 100 frames,
                // fadeLeft drops to 140 and the next run goes on from 140/240.
                const float g = gain[i + k] * voice.volume * (voice.fadeLeft - k) / kGlideFrames;
                dest[2 * (i + k)] += from[2 * k] * g;
                dest[2 * (i + k) + 1] += from[2 * k + 1] * g;
            }
            voice.fadeLeft -= static_cast<int>(left);
            if (voice.fadeLeft == 0) {
                // This may free the memory samples points into, so nothing may be read from it
                // afterwards.
                voice.clip = {};
                return;
            }
        }
        voice.frame += run;
        i += run;
    }
    // Ended exactly here: the source reads as stopped from now on.
    if (voice.frame >= frames && !voice.loop) voice.clip = {};
}

}  // namespace engine
