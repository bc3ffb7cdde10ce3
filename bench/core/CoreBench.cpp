// The object model's hot paths, as game code meets them every frame: reading a handle,
// asking an object for a component by type, asking whether it is active in the
// hierarchy, and tearing a scene of many root objects down.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

struct Mover : Behaviour<Mover> {
    float speed = 1.0f;
};
struct Spinner : Behaviour<Spinner> {};
struct Blinker : Behaviour<Blinker> {};

// 1000 objects with a few components each, handles to the last kind.
struct Crowd {
    Crowd() {
        for (int i = 0; i < 1000; ++i) {
            auto& go = world.CreateGameObject("O");
            go.AddComponent<Spinner>();
            go.AddComponent<Blinker>();
            Mover& mover = go.AddComponent<Mover>();
            objects.push_back(&go);
            raw.push_back(&mover);
            refs.emplace_back(&mover);
        }
    }
    World world;
    std::vector<GameObject*> objects;
    std::vector<Mover*> raw;
    std::vector<Ref<Mover>> refs;
};

void BM_RawPointerRead(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        float sum = 0;
        for (Mover* m : crowd.raw) sum += m->speed;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RawPointerRead);

void BM_HandleRead(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        float sum = 0;
        for (const Ref<Mover>& m : crowd.refs) sum += m->speed;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HandleRead);

// The wanted component is the last of four (Transform first).
void BM_GetComponent(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        float sum = 0;
        for (GameObject* go : crowd.objects) sum += go->GetComponent<Mover>()->speed;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_GetComponent);

// A leaf ten levels down.
void BM_ActiveInHierarchyDeep(benchmark::State& state) {
    World world;
    Ref<Transform> parent;
    GameObject* leaf = nullptr;
    for (int i = 0; i < 10; ++i) {
        leaf = &world.CreateGameObject("Level", parent);
        parent = Ref<Transform>(leaf->transform());
    }
    for (auto _ : state) benchmark::DoNotOptimize(leaf->ActiveInHierarchy());
}
BENCHMARK(BM_ActiveInHierarchyDeep);

// A scene of N root objects replaced by an empty one: per object, the time should not
// grow with N.
void BM_SceneTeardown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    world.RegisterScene("Crowd", [count](Scene& scene) {
        for (int i = 0; i < count; ++i) scene.CreateGameObject("O").AddComponent<Mover>();
    });
    world.RegisterScene("Empty", [](Scene&) {});
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.LoadScene("Crowd");
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        world.LoadScene("Empty");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["us_per_object"] = seconds * 1e6 / (static_cast<double>(count) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SceneTeardown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
