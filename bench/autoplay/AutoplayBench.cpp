// The autoplay bot plays the introductory paint level headless, on a first launch, as
// `bindery --headless --autoplay` runs it: the time of every frame (measured as the
// headless host does for the report's frameTimeMs) from the one that loads the level
// to the one that opens the hub after the win. With off-screen GL when the machine has
// it (on a machine without a GPU that is Mesa's software rasteriser), and with the
// null device: the game and the bot alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Device.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "game/core/CooldownManager.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/audio/VibrateManager.h"
#include "game/levels/LevelManager.h"
#include "game/services/ads/AdManager.h"

namespace {

constexpr int kFrameLimit = 60 * 60;  // a level that takes a minute has gone wrong

// A fresh data folder and saves for one first launch; gone afterwards.
class FirstLaunch {
public:
    FirstLaunch() : folder(std::filesystem::temp_directory_path() / ("bindery-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::Reset();
        engine::Application::isHeadless = true;
        engine::Application::persistentDataPath = folder.string();
        engine::Prefs::Open(folder / "prefs.db");
        // Every run-wide manager starts as on a new launch.
        bindery::LevelManager::ResetStatics();
        bindery::CooldownManager::ResetStatics();
        bindery::SoundManager::ResetStatics();
        bindery::VibrateManager::ResetStatics();
        bindery::AdManager::ResetStatics();
    }
    ~FirstLaunch() {
        engine::Prefs::Close();
        std::filesystem::remove_all(folder);
    }
    FirstLaunch(const FirstLaunch&) = delete;
    FirstLaunch& operator=(const FirstLaunch&) = delete;

private:
    std::filesystem::path folder;
};

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const size_t rank = static_cast<size_t>(std::max(1.0, std::ceil(p / 100.0 * double(samples.size()))));
    return samples[std::min(rank, samples.size()) - 1];
}

// The frames of one level play, in milliseconds.
std::vector<double> PlayOneLevel(bool render) {
    FirstLaunch launch;
    std::unique_ptr<engine::Device> device = render ? engine::CreateHeadlessDevice(720, 1280) : nullptr;
    if (!device) device = engine::CreateNullDevice(720, 1280);
    engine::AudioDevice audio;
    engine::Random::InitState(7);
    engine::Time::Reset();

    std::vector<double> frames;
    {
        // The hooks of the headless game, in the host's order.
        engine::World world;
        engine::Input::Reset();
        world.AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(engine::Time::unscaledDeltaTime); });
        engine::EventSystem::Install(world);
        world.AddHook(engine::FramePhase::PreUpdate, [] { engine::Physics::Step(engine::Time::deltaTime); });
        world.AddHook(engine::FramePhase::PostUpdate, [&] {
            engine::Tweens::Update(engine::Time::deltaTime);
            audio.Update(engine::Time::unscaledDeltaTime);
        });
        world.AddHook(engine::FramePhase::Render, [&] { engine::RenderCameras(world); });
        engine::UIRenderer::Install(world);
        bindery::content::RegisterScenes(world);
        engine::Options options;
        options.headless = options.autoplay = true;
        options.seed = 7;
        options.ads = "grant";
        bindery::content::OnStart(world, options);
        world.LoadScene(bindery::content::kStartupScene);

        // Scenes so far: start-up, then the level, then the hub.
        auto loaded = [&] { return world.SceneHistory().size(); };
        for (int i = 0; i < kFrameLimit && loaded() < 3; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            world.Frame(engine::HeadlessHost::kStep);
            const auto end = std::chrono::steady_clock::now();
            if (loaded() >= 2) frames.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        }
        if (loaded() < 3) frames.clear();  // the level was never won
        engine::Application::NotifyQuitting();
        engine::Tweens::KillAll();
    }
    engine::Application::Reset();
    return frames;
}

void Report(benchmark::State& state, const std::vector<double>& frames) {
    if (frames.size() < 3) {
        state.SkipWithError("the bot did not win the level");
        return;
    }
    state.counters["frames"] = double(frames.size());
    state.counters["p50_ms"] = Percentile(frames, 50);
    state.counters["p99_ms"] = Percentile(frames, 99);
    state.counters["max_ms"] = *std::max_element(frames.begin(), frames.end());
    // The first and last frames build the level's scene and the hub's, under the fader.
    state.counters["max_play_ms"] = *std::max_element(frames.begin() + 1, frames.end() - 1);
}

void BM_AutoplayPaintLevel(benchmark::State& state, bool render) {
    engine::logging::SetStderr(false);
    engine::Resources::SetRoot(BINDERY_ASSETS_DIR);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<double> frames;
    for (auto _ : state) frames = PlayOneLevel(render);
    Report(state, frames);
}

}  // namespace

BENCHMARK_CAPTURE(BM_AutoplayPaintLevel, OffScreenGL, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayPaintLevel, NullDevice, false)->Unit(benchmark::kMillisecond)->Iterations(1);
