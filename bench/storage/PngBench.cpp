// PNG encode and decode of a cover-like picture (soft gradients with a little grain),
// each beside a plain copy of the same pixel bytes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "engine/storage/Png.h"

namespace {

// Builds the same picture on every call for a given side, because the seed is fixed; encode,
// decode and copy therefore work on identical pixels.
engine::Bitmap Cover(int side) {
    engine::Bitmap image(side, side);
    std::uint32_t seed = 7;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The unsigned product wraps modulo 2^32, which is well defined and needs no masking.
            seed = seed * 1664525u + 1013904223u;
            // Keeps the top three bits, so the grain is 0 to 7 and is shared by the three colour
            // channels of a pixel.
            int grain = static_cast<int>(seed >> 29);
            // Rows follow one another at 4 bytes a pixel: with side 256, x = 1 and y = 2 the
            // offset is (512 + 1) * 4 = 2052.
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * side + x) * 4];
            // Multiplying before the integer division keeps the ramp: at side 256 it adds 0 to 59,
            // whereas x / side alone would be 0 throughout.
            p[0] = static_cast<std::uint8_t>(180 + 60 * x / side + grain);
            p[1] = static_cast<std::uint8_t>(200 - 50 * y / side + grain);
            p[2] = static_cast<std::uint8_t>(220 + 30 * std::sin(x * 0.05) + grain);
            p[3] = 255;
        }
    }
    return image;
}

void BM_EncodePng(benchmark::State& state) {
    const engine::Bitmap image = Cover(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = engine::EncodePng(image);
        // A failed encode is reported as 0 bytes instead of being dereferenced.
        size = bytes ? bytes->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    // Throughput counts raw pixel bytes, not PNG bytes, so the encode, decode and copy rates
    // compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.pixels.size()));
    state.counters["png_bytes"] = static_cast<double>(size);
}

void BM_DecodePng(benchmark::State& state) {
    const engine::Bitmap image = Cover(static_cast<int>(state.range(0)));
    const std::string bytes = *engine::EncodePng(image);
    for (auto _ : state) benchmark::DoNotOptimize(engine::DecodePng(bytes, "bench"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.pixels.size()));
}

void BM_CopyPixels(benchmark::State& state) {
    const engine::Bitmap image = Cover(static_cast<int>(state.range(0)));
    // Allocated before the loop, so the allocation is not part of the copy's time.
    std::vector<std::uint8_t> copy(image.pixels.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), image.pixels.data(), copy.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.pixels.size()));
}

// The argument is the side in pixels: 256 means 262,144 raw bytes and 1024 means 4,194,304.
BENCHMARK(BM_EncodePng)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePng)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyPixels)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
