// Whole scenes drawn off-screen, as the game draws them each frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UIRenderer.h"

namespace {

// Each benchmark iteration is a batch of 300 frames, so the time the library prints is per batch
// and the ms_per_frame counter gives the cost of one frame.
void RenderScene300(benchmark::State& state, const char* sceneName) {
    engine::logging::SetStderr(false);
    engine::Resources::SetRoot(BINDERY_ASSETS_DIR);
    auto device = engine::CreateHeadlessDevice(720, 1280);
    if (!device) {
        state.SkipWithError("no off-screen GL here");
        return;
    }
    engine::Screen::width = 720;
    engine::Screen::height = 1280;
    // Declared after the device, so the world is destroyed first, while the device still exists.
    engine::World world;
    engine::UIRenderer::Install(world);
    bindery::content::RegisterScenes(world);
    world.LoadScene(sceneName);
    // One frame runs before any timing, which keeps the work of a scene's first frame out of the
    // total.
    world.Frame(1.0f / 60);
    double total = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < 300; ++i) world.Frame(1.0f / 60);
        // Waiting inside the timed span charges the batch for drawing still queued, once per 300
        // frames.
        device->Finish();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    }
    // With 3 iterations the total covers 900 frames.
    state.counters["ms_per_frame"] = total / (300.0 * double(state.iterations()));
}

void BM_GameplaySceneOffScreen(benchmark::State& state) { RenderScene300(state, "Gameplay Test"); }
void BM_RoomSceneOffScreen(benchmark::State& state) { RenderScene300(state, "Room"); }

}  // namespace

BENCHMARK(BM_GameplaySceneOffScreen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RoomSceneOffScreen)->Unit(benchmark::kMillisecond)->Iterations(3);
