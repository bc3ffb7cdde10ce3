#pragma once
// Sample-rate conversion for clips at load: a windowed-sinc interpolator whose cut-off
// follows the lower of the two rates, so downsampling does not fold treble into hiss.
#include <span>
#include <vector>

namespace engine {

// Interleaved samples of `channels` channels from `fromRate` to `toRate` (both > 0).
// The result has round(frames * toRate / fromRate) frames.
std::vector<float> Resample(std::span<const float> interleaved, int channels, int fromRate,
                            int toRate);

}  // namespace engine
