/*
 * Turns raw samples into clips the mixer can play as they are. The 16-bit and WAV paths only
 * convert to float and then go through FromFloat, which checks the format, zeroes non-finite
 * values, resamples and widens to stereo, in that order. The result sits behind a shared pointer
 * to const data and is not changed afterwards, so copies and playing voices can read it from
 * another thread. A refused input gives a clip with no data, for which the accessors return an
 * empty name, zero length and no samples.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/audio/MixFormat.h"
#include "engine/audio/Resample.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxSampleRate = 384000;

void Refuse(const std::string& name, const std::string& why) {
    LogError("Audio clip '" + name + "': " + why);
}

// Mono becomes the same signal on both sides; stereo stays as it is.
std::vector<float> ToStereo(std::vector<float> samples, int channels) {
    if (channels == 2) return samples;
    std::vector<float> stereo(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = samples[i];
    return stereo;
}

}  // namespace

AudioClip AudioClip::FromFloat(std::string name, std::span<const float> interleaved, int channels,
                               int sampleRate) {
    // Checked first because the modulo below divides by channels and ToStereo treats anything but
    // 2 as mono.
    if (channels != 1 && channels != 2) {
        Refuse(name, std::to_string(channels) + " channels; only mono and stereo are supported");
        return {};
    }
    if (sampleRate <= 0 || sampleRate > kMaxSampleRate) {
        Refuse(name, "sample rate " + std::to_string(sampleRate) + " Hz is out of range");
        return {};
    }
    if (interleaved.empty()) {
        Refuse(name, "has no samples");
        return {};
    }
    if (interleaved.size() % channels != 0) {
        Refuse(name, std::to_string(interleaved.size()) + " samples do not fill whole " +
                         std::to_string(channels) + "-channel frames");
        return {};
    }
    std::vector<float> samples(interleaved.begin(), interleaved.end());
    // A NaN or infinity would poison every sum it joins in the mixer.
    for (float& s : samples)
        if (!std::isfinite(s)) s = 0.0f;
    // Resampling comes before ToStereo, so a mono clip is filtered once rather than twice.
    if (sampleRate != MixFormat::sampleRate)
        samples = Resample(samples, channels, sampleRate, MixFormat::sampleRate);
    auto data = std::make_shared<Data>(Data{std::move(name), ToStereo(std::move(samples), channels)});
    return AudioClip(std::move(data));
}

AudioClip AudioClip::FromPcm16(std::string name, std::span<const std::int16_t> interleaved,
                               int channels, int sampleRate) {
    std::vector<float> samples(interleaved.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1, so no value leaves
    // [-1, 1].
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = interleaved[i] / 32768.0f;
    return FromFloat(std::move(name), samples, channels, sampleRate);
}

AudioClip AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
    std::string error;
    auto wav = DecodeWav(bytes, error);
    if (!wav) {
        Refuse(name, error);
        return {};
    }
    return FromFloat(std::move(name), wav->samples, wav->channels, wav->sampleRate);
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

// The stored samples are stereo whatever the input was: 96000 of them are 48000 frames, one
// second.
std::size_t AudioClip::Frames() const { return data ? data->samples.size() / MixFormat::channels : 0; }

float AudioClip::Length() const { return static_cast<float>(Frames()) / MixFormat::sampleRate; }

std::span<const float> AudioClip::Samples() const {
    return data ? std::span<const float>(data->samples) : std::span<const float>();
}

}  // namespace engine
