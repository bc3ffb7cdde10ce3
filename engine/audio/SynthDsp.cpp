/*
 * Renders sounds sample by sample at the mix rate. Noise, Sine, PluckEnvelope and Filter carry
 * state from one call to the next, so each voice needs its own instance and one step per frame,
 * while Pluck and Swell depend only on the time passed in. Voices are summed into a Track at
 * whatever level they come, and Finish then scales the whole mix once and turns it into a clip.
 */
#include "engine/audio/SynthDsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
constexpr float kEndFade = 0.005f;  // seconds; the last samples of a one-shot reach 0

float RiseSquared(float x) {
    const float s = std::sin(kHalfPi * x);
    return s * s;
}

}  // namespace

std::size_t ToFrames(float seconds) { return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * kRate)); }

float NoteHz(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

float Noise::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, so the largest value, 16777215, gives just under 1 and
    // never rounds up to it.
    return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

Sine::Sine(double hz) {
    const double step = 2 * std::numbers::pi * hz / kRate;
    stepC = std::cos(step);
    stepS = std::sin(step);
}

float Sine::Next() {
    const float out = static_cast<float>(s);
    const double nc = c * stepC - s * stepS;
    // Needs the old c, which is why the new cosine waits in nc.
    s = s * stepC + c * stepS;
    c = nc;
    return out;
}

float Pluck(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return RiseSquared(t / attack);
    return std::exp(-(t - attack) / decay);
}

PluckEnvelope::PluckEnvelope(float attack, float decay)
    : attackFrames(ToFrames(attack)), factor(std::exp(-1.0f / (decay * kRate))) {}

float PluckEnvelope::Next() {
    // With an attack of 0 frames this branch is never taken, so nothing divides by zero.
    if (frame < attackFrames) return RiseSquared(static_cast<float>(frame++) / attackFrames);
    const float out = level;
    level *= factor;
    return out;
}

float Swell(float t, float length, float attack, float release) {
    if (t < 0 || t > length) return 0;
    float v = 1;
    if (t < attack) v *= RiseSquared(t / attack);
    if (t > length - release) v *= RiseSquared((length - t) / release);
    return v;
}

void Filter::Set(float cutoffHz, float q) {
    // Keeps the tangent finite, as it blows up at half the sample rate. Only coefficients change
    // here; ic1 and ic2 carry on, so a sweep can call Set before every sample.
    const float fc = std::clamp(cutoffHz, 10.0f, 0.45f * kRate);
    const float g = std::tan(std::numbers::pi_v<float> * fc / kRate);
    k = 1.0f / q;
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

Filter::Out Filter::Process(float x) {
    const float v3 = x - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return {v2, v1, x - k * v1 - v2};
}

// At least one frame, so the wrap in Add never takes a remainder by zero. The buffer is sized from
// frames, which must stay declared before samples.
Track::Track(float seconds, bool loopsAround)
    : frames(std::max<std::size_t>(1, ToFrames(seconds))), loops(loopsAround), samples(frames * 2, 0.0f) {}

void Track::Add(std::size_t frame, float left, float right) {
    if (loops) frame %= frames;
    else if (frame >= frames) return;
    samples[2 * frame] += left;
    samples[2 * frame + 1] += right;
}

// Centre keeps both sides at full level and panning only lowers the far one: pan 0.5 gives left
// 0.5 and right 1.
void Track::AddPanned(std::size_t frame, float value, float pan) {
    Add(frame, value * std::min(1.0f, 1.0f - pan), value * std::min(1.0f, 1.0f + pan));
}

void Track::AddTone(const Tone& tone) {
    const std::size_t first = ToFrames(tone.start);
    const std::size_t count = ToFrames(tone.length);
    const float release = std::min(0.01f, tone.length / 2);
    std::vector<Sine> oscillators;
    std::vector<PluckEnvelope> envelopes;
    for (const Partial& p : tone.partials) {
        oscillators.emplace_back(tone.hz * p.ratio);
        envelopes.emplace_back(tone.attack, p.decay);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const float t = i / kRate;
        float v = 0;
        for (std::size_t p = 0; p < tone.partials.size(); ++p)
            v += tone.partials[p].amplitude * envelopes[p].Next() * oscillators[p].Next();
        AddPanned(first + i, v * tone.amplitude * Swell(t, tone.length, 0.0f, release), tone.pan);
    }
}

AudioClip Track::Finish(std::string name, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    const float scale = loudest > 0 ? peak / loudest : 0.0f;
    for (float& s : samples) s *= scale;
    if (!loops) {
        // The fade is counted back from the end: i = 0 is the very last frame and gets gain 0.
        const std::size_t fade = std::min(frames, ToFrames(kEndFade));
        for (std::size_t i = 0; i < fade; ++i) {
            const float g = RiseSquared(static_cast<float>(i) / fade);
            samples[2 * (frames - 1 - i)] *= g;
            samples[2 * (frames - 1 - i) + 1] *= g;
        }
    }
    return AudioClip::FromFloat(std::move(name), samples, 2, MixFormat::sampleRate);
}

}  // namespace engine::synth
