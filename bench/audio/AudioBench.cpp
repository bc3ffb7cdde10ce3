// What audio costs: one callback buffer of mixing with many voices, a WAV load that
// resamples, and rendering each synthesised sound.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixFormat.h"
#include "engine/audio/Synth.h"
#include "engine/audio/Wav.h"

using namespace engine;

namespace {

AudioClip Tone(int rate, float seconds) {
    std::vector<float> s(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / rate));
    return AudioClip::FromFloat("tone", s, 1, rate);
}

void BM_MixBuffer(benchmark::State& state) {
    Mixer mixer;
    const AudioClip clip = Tone(MixFormat::sampleRate, 2.0f);
    for (int i = 0; i < state.range(0); ++i) {
        const auto source = mixer.AddSource();
        mixer.SetLoop(source, true);
        mixer.Play(source, clip);
    }
    std::vector<float> out(1024 * MixFormat::channels);
    for (auto _ : state) {
        mixer.Mix(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("1024 frames");
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(32);

void BM_LoadWav44100(benchmark::State& state) {
    // One second of 44.1 kHz stereo PCM, as a typical shipped effect would be.
    std::vector<float> stereo(44100 * 2);
    for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = 0.25f * static_cast<float>(std::sin(0.01 * i));
    const auto clip = AudioClip::FromFloat("x", stereo, 2, MixFormat::sampleRate);
    auto bytes = EncodeWav(clip);
    bytes[24] = 0x44;  // rewrite the sample rate field to 44100 so loading resamples
    bytes[25] = 0xAC;
    for (auto _ : state) benchmark::DoNotOptimize(AudioClip::FromWav("x", bytes));
}
BENCHMARK(BM_LoadWav44100)->Unit(benchmark::kMillisecond);

void BM_Synth(benchmark::State& state) {
    const auto name = Synth::Names()[state.range(0)];
    state.SetLabel(std::string(name));
    for (auto _ : state) benchmark::DoNotOptimize(Synth::Make(name));
}
BENCHMARK(BM_Synth)->DenseRange(0, static_cast<int>(Synth::Names().size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
