// The plane slicer on a paper sheet of 2,112 triangles (22 x 22 cells top and bottom,
// the sides to match), cut 0.1 in from an edge as the blade trims it:
//   SliceSheet        the work the worker thread does for one piece
//   SliceRoundTrip    handed to the worker and back, waiting for it (latency)
//   TapMainThread     what the main thread pays for one sheet of a tap: asking for the
//                     slice (the mesh copied for the worker) and, in a later frame,
//                     taking the result (the cut-off piece made, both meshes set)
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/geometry/SliceQueue.h"
#include "engine/geometry/Sliceable.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/geometry/SliceMeshes.h"

namespace {

using namespace engine;

const Mesh& Sheet() {
    static const Mesh sheet = test::GridSheet(1.2f, 1.6f, 0.008f, 22);
    return sheet;
}
const Plane kTrim(Vector3::right, Vector3(-0.5f, 0, 0));

void SliceSheet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Slice(Sheet(), kTrim, 1));
    state.counters["triangles"] = double(Sheet().Triangles().size() / 3);
}
BENCHMARK(SliceSheet)->Unit(benchmark::kMicrosecond);

void SliceRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        bool done = false;
        SliceQueue::Submit(Sheet(), kTrim, 1, [&](SlicedMesh result) { done = result.sliced; });
        SliceQueue::WaitIdle();
        ++Time::frameCount;
        SliceQueue::Deliver();
        benchmark::DoNotOptimize(done);
    }
}
BENCHMARK(SliceRoundTrip)->Unit(benchmark::kMicrosecond);

void TapMainThread(benchmark::State& state) {
    World world;
    GameObject& sheet = world.CreateGameObject("Sheet");
    auto mesh = std::make_shared<Mesh>(Sheet());
    MeshFilter& filter = sheet.AddComponent<MeshFilter>();
    sheet.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>());
    Sliceable& sliceable = sheet.AddComponent<Sliceable>();
    double asking = 0.0, taking = 0.0;
    for (auto _ : state) {
        filter.SetSharedMesh(mesh);
        Ref<GameObject> strip;
        const auto t0 = std::chrono::steady_clock::now();
        sliceable.SliceAsync(kTrim, [&](bool, Ref<GameObject> negative, Ref<GameObject>) { strip = negative; });
        const auto t1 = std::chrono::steady_clock::now();
        SliceQueue::WaitIdle();
        ++Time::frameCount;
        const auto t2 = std::chrono::steady_clock::now();
        SliceQueue::Deliver();
        const auto t3 = std::chrono::steady_clock::now();
        const double ask = std::chrono::duration<double>(t1 - t0).count();
        const double take = std::chrono::duration<double>(t3 - t2).count();
        asking += ask;
        taking += take;
        state.SetIterationTime(ask + take);
        if (GameObject* s = strip.Get()) world.Destroy(*s);
        world.Frame(1.0f / 60.0f);  // the destroy happens at the frame's end
    }
    state.counters["ask_us"] = benchmark::Counter(asking * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["take_us"] = benchmark::Counter(taking * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(TapMainThread)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
