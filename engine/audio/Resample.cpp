/*
 * Changes the sample rate by making each output frame a weighted sum of the input frames around
 * its position. The weights come from a table of a windowed sinc, built on the first call and only
 * read afterwards. channels and both rates must be positive, as they are used as divisors.
 */
#include "engine/audio/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kZeroCrossings = 16;  // each side of the kernel, at the cut-off
constexpr int kSteps = 512;         // table entries per zero crossing

// The kernel in units of the cut-off: a Blackman-windowed sinc over [0, kZeroCrossings],
// tabulated once; lookups interpolate linearly between entries.
struct Kernel {
    // Two more than the steps: one entry for the end point at 16, one so that reading i + 1 there
    // stays in the table.
    std::array<float, kZeroCrossings * kSteps + 2> table;
    Kernel() {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const double u = static_cast<double>(i) / kSteps;
            const double px = std::numbers::pi * u;
            const double sinc = i == 0 ? 1.0 : std::sin(px) / px;
            const double w = std::numbers::pi * std::min(1.0, u / kZeroCrossings);
            table[i] = static_cast<float>(sinc * (0.42 + 0.5 * std::cos(w) + 0.08 * std::cos(2 * w)));
        }
    }
    float operator()(double u) const {
        const double at = std::abs(u) * kSteps;
        const auto i = static_cast<std::size_t>(at);
        if (i + 1 >= table.size()) return 0.0f;
        const float f = static_cast<float>(at - static_cast<double>(i));
        return table[i] + f * (table[i + 1] - table[i]);
    }
};

}  // namespace

std::vector<float> Resample(std::span<const float> interleaved, int channels, int fromRate,
                            int toRate) {
    static const Kernel kernel;
    const auto inFrames = static_cast<std::ptrdiff_t>(interleaved.size() / channels);
    const auto outFrames = static_cast<std::ptrdiff_t>(
        std::llround(static_cast<double>(inFrames) * toRate / fromRate));
    const double step = static_cast<double>(fromRate) / toRate;  // input frames per output frame
    // When the rate falls, the kernel is stretched to remove what the lower rate cannot hold:
    // 96000 to 48000 gives a cut-off of 0.5 and a half width of 32 input frames. When it rises,
    // these are 1 and 16.
    const double cutoff = std::min(1.0, static_cast<double>(toRate) / fromRate);
    const double halfWidth = kZeroCrossings / cutoff;

    std::vector<float> out(static_cast<std::size_t>(outFrames) * channels, 0.0f);
    std::vector<float> sums(channels);
    for (std::ptrdiff_t j = 0; j < outFrames; ++j) {
        const double center = j * step;
        // Frames before the start or past the end count as silence. From 44100 to 48000, output
        // frame 100 sits at 91.875 and sums input frames 76 to 107.
        const auto first = std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(std::ceil(center - halfWidth)));
        const auto last = std::min<std::ptrdiff_t>(inFrames - 1, static_cast<std::ptrdiff_t>(std::floor(center + halfWidth)));
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (std::ptrdiff_t k = first; k <= last; ++k) {
            // A stretched kernel covers more input frames; the cut-off as a factor keeps their sum
            // at the same level.
            const float weight = static_cast<float>(cutoff) * kernel(cutoff * (center - k));
            for (int c = 0; c < channels; ++c) sums[c] += weight * interleaved[k * channels + c];
        }
        for (int c = 0; c < channels; ++c) out[j * channels + c] = sums[c];
    }
    return out;
}

}  // namespace engine
