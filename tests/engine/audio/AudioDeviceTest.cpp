// The device end to end: SDL's disk driver captures what the mixer played; with no
// usable driver the device stays silent and frame time still moves sounds on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixFormat.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

AudioClip Tone(float seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * MixFormat::sampleRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / MixFormat::sampleRate));
    return AudioClip::FromFloat("tone", s, 1, MixFormat::sampleRate);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

// The disk driver announces itself on SDL's log; keep the test output quiet.
class QuietSdlLog {
public:
    QuietSdlLog() {
        SDL_LogGetOutputFunction(&previous, &previousData);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    }
    ~QuietSdlLog() { SDL_LogSetOutputFunction(previous, previousData); }

private:
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
};

}  // namespace

TEST(AudioDeviceTest, DiskDriverRecordsThePlayedClip) {
    QuietSdlLog quiet;
    const auto file = std::filesystem::temp_directory_path() / ("bindery-audio-" + std::to_string(getpid()) + ".raw");
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
        Mixer mixer;
        AudioDevice device(mixer);
        if (device.IsSilent()) GTEST_SKIP() << "SDL's disk audio driver is not available";
        const auto source = mixer.AddSource();
        mixer.Play(source, Tone(0.1f));
        // The driver writes in real time; give up long after the clip should have ended.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (mixer.IsPlaying(source) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(mixer.IsPlaying(source));
    }  // closing the device flushes and closes the file

    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
    in.close();
    std::filesystem::remove(file);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_GE(samples.size(), 0.1 * MixFormat::sampleRate * MixFormat::channels);
    EXPECT_NEAR(peak, 0.5f, 0.01f);
}

TEST(AudioDeviceTest, WithoutADriverItIsSilentAndFrameTimeAdvancesSounds) {
    logging::SetStderr(false);
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    Mixer mixer;
    AudioDevice device(mixer);
    EXPECT_TRUE(device.IsSilent());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("playing silently"), std::string::npos) << log.Lines()[0];

    const auto source = mixer.AddSource();
    mixer.Play(source, Tone(0.1f));
    for (int frame = 0; frame < 5; ++frame) device.Update(1.0f / 60);  // 83 ms
    EXPECT_TRUE(mixer.IsPlaying(source));
    device.Update(1.0f / 60);  // 100 ms
    EXPECT_FALSE(mixer.IsPlaying(source));
    logging::SetStderr(true);
}

// Whoever starts a test program (CTest, a person, a debugger), its device opens SDL's
// dummy driver: no test plays through the machine's speakers or waits for a sound server.
TEST(AudioDeviceDriver, TestsOpenTheDummyDriver) {
    Mixer mixer;
    AudioDevice device(mixer);
    ASSERT_FALSE(device.IsSilent());
    ASSERT_NE(SDL_GetCurrentAudioDriver(), nullptr);
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
}
