#pragma once
// A sound ready to play: samples in the mix format, shared by every copy of the clip
// and by the voices playing it, so a clip may be dropped while it still sounds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip() = default;  // no clip: plays nothing

    // Interleaved samples of 1 or 2 channels at any rate, converted to the mix format.
    // Bad channel counts or rates give an empty clip and one log line.
    static AudioClip FromFloat(std::string name, std::span<const float> interleaved, int channels,
                               int sampleRate);
    static AudioClip FromPcm16(std::string name, std::span<const std::int16_t> interleaved,
                               int channels, int sampleRate);
    // RIFF WAVE bytes (PCM 8 or 16 bit, float 32 bit). A malformed file gives an empty
    // clip and one log line naming the clip and the fault.
    static AudioClip FromWav(std::string name, std::span<const std::uint8_t> bytes);

    explicit operator bool() const { return data != nullptr; }
    const std::string& Name() const;
    std::size_t Frames() const;  // sample frames at the mix rate
    float Length() const;        // seconds
    std::span<const float> Samples() const;  // interleaved stereo at the mix rate

    // The same clip (shared samples), not merely equal sound.
    bool operator==(const AudioClip& other) const { return data == other.data; }

private:
    struct Data {
        std::string name;
        std::vector<float> samples;
    };
    explicit AudioClip(std::shared_ptr<const Data> d) : data(std::move(d)) {}

    std::shared_ptr<const Data> data;
};

}  // namespace engine
