#pragma once
// The speakers: opens SDL's audio output in the mix format and lets its callback
// thread pull sound from a mixer (the web build: Web Audio, AudioDeviceWeb.cpp). Without a usable output (no device, no driver) it
// stays silent with one log line, and Update moves the mixer on by frame time so that
// sounds still end and the game's logic sees the same playing states.
//
// SDL picks the driver from SDL_AUDIODRIVER: "dummy" for headless runs, "disk" (with
// SDL_DISKAUDIOFILE) to capture what was played.
#include <cstdint>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer = Mixer::Main());
    ~AudioDevice();  // closes the output; the callback has returned for good
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsSilent() const { return device == 0; }

    // Once per frame with the real (unscaled) frame time; only a silent device uses it.
    void Update(float unscaledDeltaSeconds);

private:
    Mixer& mixer;
    std::uint32_t device = 0;  // SDL_AudioDeviceID (1 for Web Audio); 0 when silent
    [[maybe_unused]] bool audioSubsystem = false;  // SDL audio is ours to quit (not on the web)
    double pendingFrames = 0;  // the part of a frame not yet mixed while silent
    std::vector<float> scratch;
};

}  // namespace engine
