// Shrinking the 1024² cover snapshot to 256², in place and straight from its pixels, on
// this machine's cores and on one, beside a plain copy of the snapshot's bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"
#include "game/core/capture/TextureScale.h"

namespace {

constexpr int kSnapshot = 1024;
constexpr int kCover = 256;

std::vector<engine::Color32> SnapshotPixels() {
    std::vector<engine::Color32> pixels(static_cast<size_t>(kSnapshot) * kSnapshot);
    const auto byte = [](size_t v) { return static_cast<std::uint8_t>(v); };
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = {byte(i), byte(i >> 8), byte(i >> 16), 255};
    return pixels;
}

// range(0): processor cores to scale on; 0 means this machine's.
void BM_TextureScalePoint(benchmark::State& state) {
    const std::vector<engine::Color32> pixels = SnapshotPixels();
    const int cores = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                         : static_cast<int>(std::thread::hardware_concurrency());
    engine::Texture texture(kSnapshot, kSnapshot);
    for (auto _ : state) {
        state.PauseTiming();
        texture.Reinitialize(kSnapshot, kSnapshot);
        texture.SetPixels32(pixels);
        state.ResumeTiming();
        bindery::TextureScale::Point(texture, kCover, kCover, cores);
        benchmark::DoNotOptimize(texture.GetPixels32().data());
    }
    state.counters["cores"] = cores;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixels.size() * sizeof(engine::Color32)));
}
BENCHMARK(BM_TextureScalePoint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The cover picture as the win takes it: straight from the paint texture's pixels into
// a new 256² RGB texture, with no full-size copy first.
void BM_TextureScaleFromPixels(benchmark::State& state) {
    const std::vector<engine::Color32> pixels = SnapshotPixels();
    const int cores = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                         : static_cast<int>(std::thread::hardware_concurrency());
    for (auto _ : state) {
        engine::Texture picture(kCover, kCover, engine::TextureFormat::RGB24);
        bindery::TextureScale::Point(pixels, kSnapshot, kSnapshot, picture, kCover, kCover, cores);
        benchmark::DoNotOptimize(picture.GetPixels32().data());
    }
    state.counters["cores"] = cores;
}
BENCHMARK(BM_TextureScaleFromPixels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CopySnapshotBytes(benchmark::State& state) {
    const std::vector<engine::Color32> pixels = SnapshotPixels();
    std::vector<engine::Color32> copy(pixels.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), pixels.data(), pixels.size() * sizeof(engine::Color32));
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixels.size() * sizeof(engine::Color32)));
}
BENCHMARK(BM_CopySnapshotBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
