// The binding's sounds: the punch machine's thunk and the thread drawn through paper.
#include <cmath>
#include <numbers>

#include "engine/audio/SynthDsp.h"
#include "engine/audio/SynthRecipes.h"

namespace engine::synth {

AudioClip Punch() {
    Track track(0.3f, false);
    Noise noise(0x9E7C4);
    // A heavy low thump with a crisp paper "tk" on top: a hole going through a stack.
    track.AddTone({.hz = 75, .start = 0.0f, .length = 0.25f, .attack = 0.002f, .amplitude = 1.0f,
                   .partials = {{1, 1, 0.06f}, {2, 0.35f, 0.03f}}});
    Filter high;
    high.Set(2800, 0.9f);
    for (std::size_t i = 0, n = ToFrames(0.04f); i < n; ++i) {
        const float v = high.Process(noise.Next()).high * Pluck(i / kRate, 0.0006f, 0.008f);
        track.AddPanned(i, 0.8f * v, 0.0f);
    }
    return track.Finish("punch", 0.6f);
}

AudioClip Stitch() {
    const float length = 0.35f;
    Track track(length, false);
    Noise noise(0x57C7);
    Filter band;
    // A soft rising zip: thread pulled through paper.
    for (std::size_t i = 0, n = track.Frames(); i < n; ++i) {
        const float t = i / kRate;
        band.Set(900 + 2600 * t / length, 2.0f);
        const float env = Pluck(t, 0.08f, 0.07f);
        track.AddPanned(i, env * band.Process(noise.Next()).band, -0.2f + 0.4f * t / length);
    }
    return track.Finish("stitch", 0.45f);
}

}  // namespace engine::synth
