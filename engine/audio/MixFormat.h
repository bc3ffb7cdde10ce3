#pragma once
// The one format every clip is stored in and the mixer sums in: interleaved float
// stereo at 48 kHz. Clips are converted once at load so mixing never resamples.

namespace engine {

struct MixFormat {
    static constexpr int sampleRate = 48000;
    static constexpr int channels = 2;
};

}  // namespace engine
