// Background music: four bars at 80 beats a minute (a beat is exactly 36000 frames,
// so the loop is a whole number of frames), Fmaj7 - Em7 - Dm7 - Cmaj7, a soft pad
// under a music-box arpeggio and a round bass. Every note is written around the
// loop's end, so the last chord's release rings into the first bar without a seam.
#include <array>

#include "engine/audio/SynthDsp.h"
#include "engine/audio/SynthRecipes.h"

namespace engine::synth {
namespace {

constexpr float kBeat = 60.0f / 80.0f;
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 4;

struct Chord {
    int root;                  // bass note
    std::array<int, 4> notes;  // pad voicing
};

constexpr std::array<Chord, kBars> kChords{{
    {53, {65, 69, 72, 76}},  // Fmaj7
    {52, {64, 67, 71, 74}},  // Em7
    {50, {62, 65, 69, 72}},  // Dm7
    {48, {60, 64, 67, 71}},  // Cmaj7
}};

// Two slightly detuned sines, one per side: a slow shimmer without any modulation.
void AddPad(Track& track, int note, float start, float length) {
    const double hz = NoteHz(note);
    Sine left(hz * 1.0017), right(hz * 0.9983), middle(hz);
    const std::size_t first = ToFrames(start);
    for (std::size_t i = 0, n = ToFrames(length); i < n; ++i) {
        const float env = 0.07f * Swell(i / kRate, length, 0.7f, 1.2f);
        const float m = 0.5f * middle.Next();
        track.Add(first + i, env * (left.Next() + m), env * (right.Next() + m));
    }
}

}  // namespace

AudioClip Music() {
    Track track(kBars * kBar, true);
    constexpr int kPattern[8] = {0, 1, 2, 3, 1, 2, 3, 2};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar];
        const float barStart = bar * kBar;
        // The pad outlasts its bar and crossfades into the next chord.
        for (int note : chord.notes) AddPad(track, note, barStart, kBar + 0.9f);
        for (int beat : {0, 2})
            track.AddTone({.hz = NoteHz(chord.root), .start = barStart + beat * kBeat, .length = 1.5f,
                           .attack = 0.01f, .amplitude = 0.25f,
                           .partials = {{1, 1, 0.6f}, {2, 0.15f, 0.3f}}});
        for (int step = 0; step < 8; ++step)
            track.AddTone({.hz = NoteHz(chord.notes[kPattern[step]] + 12),
                           .start = barStart + step * kBeat / 2, .length = 1.2f, .attack = 0.004f,
                           .amplitude = step == 0 ? 0.2f : 0.15f, .pan = step % 2 ? 0.35f : -0.35f,
                           .partials = {{1, 1, 0.4f}, {2, 0.25f, 0.15f}, {3, 0.1f, 0.08f}}});
    }
    return track.Finish("music", 0.45f);
}

}  // namespace engine::synth
