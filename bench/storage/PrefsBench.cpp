// Preference store: a durable set and a read. Each set is timed on its own so that
// the median is reported beside the mean, which the rare WAL checkpoints inflate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/storage/PrefBatch.h"
#include "engine/storage/PrefStore.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sorts the caller's samples in place, so their time order is lost, then picks by index. With 2000
// samples the median is element 1000 and p99 is element 1980; n * 99 / 100 stays below n, so only
// an empty list needs the early return.
void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

// Shared body for both durability levels. The store is declared after the directory that holds its
// file, so it is destroyed before the directory object is.
void SetInt(benchmark::State& state, engine::PrefDurability durability) {
    engine::test::TempDir dir;
    auto store = engine::PrefStore::Open(dir / "prefs.db", durability);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<double> micros;
    int i = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // Keys cycle through 50 names, so from the 51st set on an existing key is rewritten with a
        // new value. Building the key string falls inside the timed span.
        store->SetInt("key_" + std::to_string(i % 50), i);
        // The clock is read before the sample is appended, so vector growth stays out of the
        // sample, though it still counts in the library's own mean.
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        ++i;
    }
    ReportPercentiles(state, micros);
}

void BM_SetInt_ProcessKillDurable(benchmark::State& state) { SetInt(state, engine::PrefDurability::ProcessKill); }
void BM_SetInt_PowerLossDurable(benchmark::State& state) { SetInt(state, engine::PrefDurability::PowerLoss); }

void BM_GetInt(benchmark::State& state) {
    engine::test::TempDir dir;
    auto store = engine::PrefStore::Open(dir / "prefs.db");
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // Every key the loop asks for is set beforehand, so the reads look up stored keys instead of
    // falling back to the default 0.
    for (int k = 0; k < 50; ++k) store->SetInt("key_" + std::to_string(k), k);
    std::vector<double> micros;
    int i = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(store->GetInt("key_" + std::to_string(i++ % 50), 0));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ReportPercentiles(state, micros);
}

// A win's record: five writes in one transaction, against five sets one by one.
void WinRecord(benchmark::State& state, engine::PrefDurability durability) {
    engine::test::TempDir dir;
    auto store = engine::PrefStore::Open(dir / "prefs.db", durability);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<double> micros;
    int i = 0;
    for (auto _ : state) {
        // Level names repeat every 50 rounds: i = 51 gives level_1, and with it level_1_slot and
        // level_1_done_type.
        const std::string id = "level_" + std::to_string(i % 50);
        engine::PrefBatch batch;
        batch.SetInt("level_index", i).SetInt(id, 1).SetInt(id + "_slot", i).SetInt("index_book", i + 1);
        batch.SetString(id + "_done_type", i % 2 ? "Sew" : "Punch");
        // The clock starts once the batch is filled, so the percentiles cover Apply alone, while
        // the library's mean also includes building the strings and the batch.
        auto start = Clock::now();
        benchmark::DoNotOptimize(store->Apply(batch));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        ++i;
    }
    ReportPercentiles(state, micros);
}

void BM_WinRecord_ProcessKillDurable(benchmark::State& state) { WinRecord(state, engine::PrefDurability::ProcessKill); }
void BM_WinRecord_PowerLossDurable(benchmark::State& state) { WinRecord(state, engine::PrefDurability::PowerLoss); }

BENCHMARK(BM_WinRecord_ProcessKillDurable)->Unit(benchmark::kMicrosecond);
// A fixed count replaces the library's own choice, so the percentiles rest on 2000 samples.
BENCHMARK(BM_WinRecord_PowerLossDurable)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_SetInt_ProcessKillDurable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetInt_PowerLossDurable)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
