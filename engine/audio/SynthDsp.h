#pragma once
// Building blocks of the synthesiser: seeded noise, oscillators, envelopes, a filter,
// and a stereo track to render into. Everything runs at the mix rate and is exactly
// the same on every run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixFormat.h"

namespace engine::synth {

constexpr float kRate = MixFormat::sampleRate;

std::size_t ToFrames(float seconds);
float NoteHz(int midiNote);  // 69 is A4 = 440 Hz

// White noise in [-1, 1) from xorshift32.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1) {}
    float Next();

private:
    std::uint32_t state;
};

// A sine of fixed frequency by rotation (cheaper than sin per sample); starts at 0.
class Sine {
public:
    explicit Sine(double hz);
    float Next();

private:
    double c = 1, s = 0, stepC, stepS;
};

// Rises on a quarter sine over attack, then decays with time constant decay.
float Pluck(float t, float attack, float decay);
// Pluck(t) one sample at a time: the tail costs a multiply instead of an exp.
class PluckEnvelope {
public:
    PluckEnvelope(float attack, float decay);
    float Next();

private:
    std::size_t attackFrames, frame = 0;
    float level = 1, factor;
};
// 0 outside [0, length]; smooth rise over attack and smooth fall over release.
float Swell(float t, float length, float attack, float release);

// Topology-preserving state-variable filter: stays stable while the cut-off sweeps.
class Filter {
public:
    struct Out {
        float low, band, high;
    };
    void Set(float cutoffHz, float q);
    Out Process(float x);

private:
    float k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
};

struct Partial {
    float ratio = 1;      // of the tone's frequency
    float amplitude = 1;
    float decay = 0.3f;   // seconds, time constant
};

struct Tone {
    float hz = 440;
    float start = 0;      // seconds into the track
    float length = 1;     // seconds, ends with a short fade
    float attack = 0.002f;
    float amplitude = 1;
    float pan = 0;        // -1 left .. 1 right
    std::vector<Partial> partials{Partial{}};
};

// A stereo buffer being rendered. A looping track wraps writes past its end to its
// start, so the tails of the last notes ring into the first bar and the loop is seamless.
class Track {
public:
    Track(float seconds, bool loops);
    std::size_t Frames() const { return frames; }
    void Add(std::size_t frame, float left, float right);
    void AddPanned(std::size_t frame, float value, float pan);
    void AddTone(const Tone& tone);
    // Scaled to the given peak; a one-shot also fades its last milliseconds to silence.
    AudioClip Finish(std::string name, float peak);

private:
    std::size_t frames;
    bool loops;
    std::vector<float> samples;
};

}  // namespace engine::synth
