// One frame of the tween manager with many float tweens running.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

void BM_UpdateFloatTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    Tweens::KillAll();
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        // Endless yoyo loops so the set stays the same size however long the run.
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        Tweens::Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Tweens::KillAll();
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(1000);

}  // namespace
}  // namespace engine
