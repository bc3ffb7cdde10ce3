/*
 * Connects a mixer to SDL's audio output, or stands in for that output when none opens. With an
 * open device, SDL's callback thread calls FillFromMixer and so sets the pace. Otherwise Update
 * turns frame time into mixer frames and throws the mixed sound away. The mixer is held by
 * reference and must outlive this object.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/audio/MixFormat.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;  // about 21 ms at 48 kHz

void FillFromMixer(void* userdata, Uint8* stream, int length) {
    auto* samples = reinterpret_cast<float*>(stream);
    // SDL gives the length in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    static_cast<Mixer*>(userdata)->Mix(std::span<float>(samples, length / sizeof(float)));
}

}  // namespace

AudioDevice::AudioDevice(Mixer& m) : mixer(m) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("Audio: no sound output (" + std::string(SDL_GetError()) + "); playing silently");
        return;
    }
    audioSubsystem = true;

    SDL_AudioSpec want{};
    want.freq = MixFormat::sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = MixFormat::channels;
    want.samples = kBufferFrames;
    want.callback = FillFromMixer;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so the mixer
    // always sums in its own format.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        LogWarning("Audio: no sound output (" + std::string(SDL_GetError()) + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem = false;
        return;
    }
    // SDL opens a device paused; the callback starts only with this call.
    SDL_PauseAudioDevice(device, 0);
}

AudioDevice::~AudioDevice() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Update(float unscaledDeltaSeconds) {
    if (!IsSilent() || unscaledDeltaSeconds <= 0) return;
    // The fraction carries over: 0.0101 s is 484.8 frames, so 484 are mixed now and 0.8 waits, and
    // the mixer does not drift behind the game.
    pendingFrames += static_cast<double>(unscaledDeltaSeconds) * MixFormat::sampleRate;
    auto frames = static_cast<std::size_t>(pendingFrames);
    pendingFrames -= static_cast<double>(frames);
    scratch.resize(kBufferFrames * MixFormat::channels);
    while (frames > 0) {
        const std::size_t n = std::min<std::size_t>(frames, kBufferFrames);
        mixer.Mix(std::span<float>(scratch.data(), n * MixFormat::channels));
        frames -= n;
    }
}

}  // namespace engine
