/*
 * Synthesises short bell tones as float samples and wraps them in mono clips at 44.1 kHz. The
 * clips sit in function-local statics, so the first call of each public function does the
 * synthesis and later calls return references to the same clips.
 */
#include "content/prefabs/ResultsSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace bindery::content {

namespace {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;

// A bell: a sine with a soft octave partial, a 5 ms rise and an exponential fall, so it
// starts and ends at silence.
std::vector<float> Bell(float hertz, float seconds, float level) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float rise = std::min(1.0f, t / 0.005f);
        // The exponential alone would stop at e^-3, about 0.05, after 0.5 s, and the cut would
        // click; the linear factor brings it down to zero.
        const float fall = std::exp(-t * 6.0f) * (1.0f - t / seconds);
        const float tone = std::sin(2 * kPi * hertz * t) + 0.3f * std::sin(4 * kPi * hertz * t);
        samples[i] = level * rise * fall * tone;
    }
    return samples;
}

engine::AudioClip Clip(const std::string& name, const std::vector<float>& samples) {
    return engine::AudioClip::FromFloat(name, samples, 1, kRate);
}

}  // namespace

const engine::AudioClip& StarChime(int index) {
    static const std::array<engine::AudioClip, 3> chimes = {
        Clip("star 1", Bell(1046.5f, 0.5f, 0.35f)),  // C6
        Clip("star 2", Bell(1318.5f, 0.5f, 0.35f)),  // E6
        Clip("star 3", Bell(1568.0f, 0.6f, 0.35f)),  // G6
    };
    // An index out of range takes the nearest star: -1 plays the first, 7 the third.
    return chimes[static_cast<size_t>(std::clamp(index, 0, 2))];
}

const engine::AudioClip& ClaimSparkle() {
    static const engine::AudioClip sparkle = [] {
        std::vector<float> mix(static_cast<size_t>(0.7f * kRate), 0.0f);
        const float notes[] = {1568.0f, 2093.0f, 2637.0f};
        for (int n = 0; n < 3; ++n) {
            const auto bell = Bell(notes[n], 0.4f, 0.25f);
            // Notes start about 3528 samples apart, so the last runs from 0.16 s to 0.56 s. Even
            // three peaks of 0.25 * 1.3 add up to only 0.975, below full scale.
            const size_t at = static_cast<size_t>(n) * static_cast<size_t>(0.08f * kRate);
            for (size_t i = 0; i < bell.size() && at + i < mix.size(); ++i) mix[at + i] += bell[i];
        }
        return Clip("claim sparkle", mix);
    }();
    return sparkle;
}

}  // namespace bindery::content
