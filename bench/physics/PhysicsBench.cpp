// The queries the spray runs every frame: a ray onto the cover's mesh and a sphere
// sweep over the cover's coverage grid (22 x 14 trigger boxes), and the tree build
// that follows a punch.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriangleBvh.h"
#include "engine/render/MeshKit.h"

namespace engine {
namespace {

constexpr int kCellLayer = 12;

std::shared_ptr<const Mesh> CoverMesh() {
    static auto mesh = std::make_shared<Mesh>(MeshKit::RoundedBox({1.4f, 0.1f, 2.0f}, 0.03f, 4, MeshKit::BoxUv::Unwrap));
    return mesh;
}

// One world for the run: the cover with its mesh collider and, above it, the grid.
World& Scene() {
    static World world;
    static bool built = [] {
        world.CreateGameObject("Cover").AddComponent<MeshCollider>().sharedMesh = CoverMesh();
        GameObject& grid = world.CreateGameObject("Grid");
        grid.transform().SetPosition({0, 0.06f, 0});
        grid.transform().SetEulerAngles({90, 0, 0});
        for (int x = 0; x < 22; ++x)
            for (int y = 0; y < 14; ++y) {
                GameObject& cell = world.CreateGameObject("Box", grid.transform());
                cell.layer = kCellLayer;
                cell.transform().SetLocalPosition(Vector3(x - 11.0f, y - 7.0f, 0) * 0.065f);
                auto& box = cell.AddComponent<BoxCollider>();
                box.size = {0.06f, 0.06f, 0.02f};
                box.isTrigger = true;
            }
        return true;
    }();
    (void)built;
    return world;
}

Vector3 Nozzle(size_t i) { return {-0.6f + 0.012f * float(i % 100), 1.0f, -0.9f + 0.018f * float(i / 100 % 100)}; }

void BM_RaycastCover(benchmark::State& state) {
    Scene();
    size_t i = 0;
    RaycastHit hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Physics::Raycast(Ray(Nozzle(i++), Vector3::down), hit, 10.0f, LayerMask::Layer(Layers::Default)));
}
BENCHMARK(BM_RaycastCover);

// The finger's ray with the default layers: the grid's trigger cells take part too.
void BM_RaycastEverything(benchmark::State& state) {
    Scene();
    size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(Ray(Nozzle(i++), Vector3::down), hit));
}
BENCHMARK(BM_RaycastEverything)->Unit(benchmark::kMicrosecond);

void BM_SprayGridSweep(benchmark::State& state) {
    Scene();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Physics::SphereCastAll(Nozzle(i++), 0.08f, Vector3::down, 10.0f, LayerMask::Layer(kCellLayer)));
}
BENCHMARK(BM_SprayGridSweep)->Unit(benchmark::kMicrosecond);

void BM_CoverTreeBuild(benchmark::State& state) {
    const Mesh& mesh = *CoverMesh();
    const auto indices = mesh.Triangles();
    for (auto _ : state) benchmark::DoNotOptimize(TriangleBvh(mesh.Vertices(), indices));
    state.counters["triangles"] = double(indices.size() / 3);
}
BENCHMARK(BM_CoverTreeBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
