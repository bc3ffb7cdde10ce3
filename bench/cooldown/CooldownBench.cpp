// The cooldown tick: one frame of 1,000 armed timers (target: under 20 µs), and the
// steady state of arming and completing timers, which should allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/Cooldown.h"
#include "game/core/CooldownManager.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation of the process, so the steady-state case can show zero.
// Kept out of line so the compiler does not pair a new expression with free().
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using bindery::Cooldown;
using bindery::CooldownManager;

void BM_TickThousandArmedTimers(benchmark::State& state) {
    engine::World world;
    CooldownManager::ResetStatics();
    for (int i = 0; i < 1000; ++i) Cooldown::Create(1e9f, [] {}, "timer");
    CooldownManager& manager = *CooldownManager::Instance();
    engine::Time::deltaTime = 1.0f / 60.0f;
    for (auto _ : state) manager.Tick();
    state.counters["armed"] = manager.ArmedCount();
}
BENCHMARK(BM_TickThousandArmedTimers);

void BM_ArmAndCompleteHundredTimers(benchmark::State& state) {
    engine::World world;
    CooldownManager::ResetStatics();
    CooldownManager& manager = *CooldownManager::Instance();
    engine::Time::deltaTime = 1.0f / 60.0f;
    int fired = 0;
    auto round = [&] {
        for (int i = 0; i < 100; ++i) Cooldown::Create(0.0f, [&fired] { ++fired; }, "step", i % 2 == 0);
        manager.Tick();
    };
    round();  // fills the pool
    long before = allocations.load();
    for (auto _ : state) round();
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["pool"] = manager.PoolSize();
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_ArmAndCompleteHundredTimers);

}  // namespace
