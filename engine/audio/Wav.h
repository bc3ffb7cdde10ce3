#pragma once
// RIFF WAVE reading and writing. Reading checks every size against the buffer before
// touching a byte, so a cut or lying file is refused instead of read past its end.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

struct WavData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved, in [-1, 1] for PCM
};

// The decoded samples, or nullopt with `error` saying what is wrong (no log here).
std::optional<WavData> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error);

enum class WavEncoding { Pcm16, Float32 };

// The clip as a stereo WAV file at the mix rate.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip, WavEncoding encoding = WavEncoding::Pcm16);

}  // namespace engine
