// The short effects. Levels are set by each clip's peak in Finish, so the recipes
// only shape the sound; peaks sit well under 1 to leave room for overlaps.
#include <cmath>
#include <numbers>

#include "engine/audio/SynthDsp.h"
#include "engine/audio/SynthRecipes.h"

namespace engine::synth {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A sine whose pitch follows hz(t), with an amplitude envelope env(t).
template <class Pitch, class Envelope>
void AddSweep(Track& track, float start, float length, float pan, Pitch hz, Envelope env) {
    const std::size_t first = ToFrames(start);
    float phase = 0;
    for (std::size_t i = 0, n = ToFrames(length); i < n; ++i) {
        const float t = i / kRate;
        track.AddPanned(first + i, env(t) * std::sin(phase), pan);
        phase = std::fmod(phase + kTwoPi * hz(t) / kRate, kTwoPi);
    }
}

std::vector<Partial> Bell(float decay) {
    return {{1.0f, 1.0f, decay}, {2.0f, 0.3f, decay * 0.5f}, {4.07f, 0.06f, decay * 0.15f}};
}

}  // namespace

AudioClip Click() {
    Track track(0.12f, false);
    // A quick downward pitch drop reads as a soft "pop" rather than a hard tick.
    AddSweep(track, 0, 0.12f, 0, [](float t) { return 420 + 1100 * std::exp(-t / 0.010f); },
             [](float t) { return Pluck(t, 0.0015f, 0.022f); });
    AddSweep(track, 0, 0.05f, 0, [](float t) { return 2 * (420 + 1100 * std::exp(-t / 0.010f)); },
             [](float t) { return 0.2f * Pluck(t, 0.0015f, 0.008f); });
    return track.Finish("click", 0.55f);
}

AudioClip Whoosh() {
    const float length = 0.5f;
    Track track(length, false);
    Noise noise(0x5EED01);
    Filter filter;
    for (std::size_t i = 0, n = track.Frames(); i < n; ++i) {
        const float t = i / kRate;
        const float shape = std::sin(std::numbers::pi_v<float> * t / length);
        filter.Set(400 * std::pow(6.0f, shape), 1.4f);  // the band rises and falls: air rushing past
        const auto out = filter.Process(noise.Next());
        const float env = Pluck(t, 0.18f, 0.09f);
        track.AddPanned(i, env * (out.band + 0.3f * out.low), -0.6f + 1.2f * t / length);
    }
    return track.Finish("whoosh", 0.5f);
}

AudioClip Coin() {
    Track track(0.9f, false);
    track.AddTone({.hz = NoteHz(83), .start = 0.0f, .length = 0.2f, .attack = 0.0015f, .pan = -0.1f,
                   .partials = Bell(0.06f)});
    track.AddTone({.hz = NoteHz(88), .start = 0.08f, .length = 0.8f, .attack = 0.0015f, .pan = 0.1f,
                   .partials = Bell(0.3f)});
    return track.Finish("coin", 0.55f);
}

AudioClip Success() {
    Track track(1.5f, false);
    const int notes[] = {72, 76, 79, 84};  // C major, rising to the octave
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        track.AddTone({.hz = NoteHz(notes[i]), .start = 0.09f * i, .length = last ? 1.2f : 0.6f,
                       .attack = 0.003f, .amplitude = last ? 1.0f : 0.8f, .pan = -0.3f + 0.2f * i,
                       .partials = {{1, 1, last ? 0.45f : 0.25f}, {2, 0.25f, 0.12f}, {3, 0.08f, 0.06f}}});
    }
    // A quiet chord swells under the last note so the jingle ends warm, not thin.
    for (int note : {72, 76, 79}) {
        Sine left(NoteHz(note) * 1.002), right(NoteHz(note) * 0.998);
        const std::size_t first = ToFrames(0.27f);
        for (std::size_t i = 0, n = ToFrames(1.2f); i < n; ++i) {
            const float env = 0.12f * Swell(i / kRate, 1.2f, 0.15f, 0.8f);
            track.Add(first + i, env * left.Next(), env * right.Next());
        }
    }
    return track.Finish("success", 0.6f);
}

AudioClip Spray() {
    const float length = 1.2f;
    Track track(length, true);
    const std::size_t n = track.Frames();
    // Two noise channels for width; each is filtered around the loop twice and only
    // the second lap is kept, so the filter state at the end meets the start.
    for (int side = 0; side < 2; ++side) {
        Noise noise(0xA11CE + side);
        std::vector<float> white(n);
        for (float& w : white) w = noise.Next();
        Filter high, low;
        high.Set(2500, 0.7f);
        low.Set(8000, 0.7f);
        for (std::size_t lap = 0; lap < 2; ++lap)
            for (std::size_t i = 0; i < n; ++i) {
                const float v = low.Process(high.Process(white[i]).high).low;
                if (lap == 0) continue;
                // Three gentle flutters per loop: a whole number, so they wrap too.
                const float flutter = 1 + 0.08f * std::sin(kTwoPi * 3 * i / n);
                track.Add(i, side == 0 ? v * flutter : 0, side == 1 ? v * flutter : 0);
            }
    }
    return track.Finish("spray", 0.35f);
}

AudioClip Plop() {
    Track track(0.22f, false);
    // A rising sweep is the bubble-like "plop"; a low short thump gives it weight.
    AddSweep(track, 0, 0.22f, 0, [](float t) { return 220 + 520 * (1 - std::exp(-t / 0.025f)); },
             [](float t) { return Pluck(t, 0.002f, 0.045f); });
    AddSweep(track, 0, 0.12f, 0, [](float) { return 110.0f; },
             [](float t) { return 0.4f * Pluck(t, 0.002f, 0.03f); });
    return track.Finish("plop", 0.6f);
}

AudioClip Snip() {
    Track track(0.25f, false);
    Noise noise(0x5C155);
    // Two blade closings: a bright noise tick and a short metallic ring each.
    const struct { float start, level, ring; } cuts[] = {{0.0f, 0.8f, 4200}, {0.085f, 1.0f, 4700}};
    for (const auto& cut : cuts) {
        Filter high;
        high.Set(3500, 0.8f);
        const std::size_t first = ToFrames(cut.start);
        for (std::size_t i = 0, n = ToFrames(0.05f); i < n; ++i) {
            const float v = high.Process(noise.Next()).high * Pluck(i / kRate, 0.0008f, 0.006f);
            track.AddPanned(first + i, cut.level * 0.9f * v, 0.1f);
        }
        track.AddTone({.hz = cut.ring, .start = cut.start, .length = 0.15f, .attack = 0.001f,
                       .amplitude = cut.level * 0.25f, .partials = {{1, 1, 0.03f}}});
        track.AddTone({.hz = 1800, .start = cut.start, .length = 0.08f, .attack = 0.001f,
                       .amplitude = cut.level * 0.15f, .partials = {{1, 1, 0.015f}}});
    }
    return track.Finish("snip", 0.6f);
}

}  // namespace engine::synth
