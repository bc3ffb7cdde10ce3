// The autoplay bot plays as `bindery --autoplay` runs it, one launch per level: the
// introductory paint level on a first launch, and a sticker level (five stickers on the
// cover at once), a stencil level and the third level (the third play, so it opens with
// the cut phase: four trims, a page chosen) on later launches whose saves hold every level
// before them as won, so the bot picks them in the hub. Each play runs on every render
// path this machine has, side by side: in a window (run the program under `xvfb-run`
// where there is no display), headless with off-screen GL (Mesa's llvmpipe on a machine
// without a GPU), and on the null device, which is the game and the bot alone.
//
// Per play, with the frames of the launch split by what they show: `launch_ms`, from the
// launch to the end of the first frame of the hub or the level (the first one a player
// can touch); `play_*`, the level's frames; `hub_*`, the hub's; `load_max_ms`, the
// longest frame that built a scene or drew the renderer's warm-up (under the fader). `*_wall_*` is each frame's wall
// time (the wait for the GPU included), `*_cpu_*` the main thread's CPU time. `rss_mb`
// is the process's resident memory after the level and `peak_rss_mb` its peak so far;
// both are printed after each level too, so memory can be seen to stay flat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include "content/scenes/Scenes.h"
#include "engine/app/Allocator.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/FrameStats.h"
#include "engine/app/HeadlessHost.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/geometry/SliceQueue.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Device.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Warmup.h"
#include "engine/render/Window.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "game/core/CooldownManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/audio/VibrateManager.h"
#include "game/levels/Assets.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneNames.h"
#include "game/services/ads/AdManager.h"
#include "game/tools/stickers/Decal.h"
#include "game/tools/stickers/ListDecal.h"

namespace {

constexpr int kFrameLimit = 60 * 60 * 3;  // hub and level in three minutes, or it has gone wrong

// A fresh data folder and saves for one launch; gone afterwards.
class FreshLaunch {
public:
    FreshLaunch() : folder(std::filesystem::temp_directory_path() / ("bindery-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::Reset();
        engine::Application::isHeadless = true;
        engine::Application::persistentDataPath = folder.string();
        engine::Prefs::Open(folder / "prefs.db");
        // Every run-wide manager and asset starts as on a new launch.
        bindery::Assets::Clear();
        bindery::ListDecal::Decals.clear();
        bindery::LevelManager::ResetStatics();
        bindery::CooldownManager::ResetStatics();
        bindery::SoundManager::ResetStatics();
        bindery::VibrateManager::ResetStatics();
        bindery::AdManager::ResetStatics();
    }
    ~FreshLaunch() {
        engine::Prefs::Close();
        std::filesystem::remove_all(folder);
    }
    FreshLaunch(const FreshLaunch&) = delete;
    FreshLaunch& operator=(const FreshLaunch&) = delete;

private:
    std::filesystem::path folder;
};

// The saves of a player who has won every level before the target once, in table
// order, as winning them writes it: the level marked done, the win and the play
// counted, and a first launch behind them; for the introductory level, a first
// launch. Returns the target, or nullptr when the table has no such level.
std::shared_ptr<const bindery::Level> WinLevelsBefore(const std::string& levelId) {
    auto table = bindery::Assets::LoadLevelTable();
    if (!table) return nullptr;
    const auto& levels = table->levels;
    auto target = std::find_if(levels.begin(), levels.end(), [&](const auto& level) { return level->id == levelId; });
    if (target == levels.end()) return nullptr;
    const int won = static_cast<int>(target - levels.begin());
    if (won == 0) return *target;
    for (auto level = levels.begin(); level != target; ++level) (*level)->SetIsDone(true);
    bindery::LevelManager::SetCurrentLevel(won);
    bindery::LevelManager::SetTotalPlay(won);
    engine::Prefs::SetInt(bindery::PrefKeys::FirstOpen, 1);
    engine::Prefs::SetString(bindery::PrefKeys::Version, engine::Application::version);
    return *target;
}

// The placed stickers shown right now.
int StickersShown() {
    return static_cast<int>(std::count_if(bindery::ListDecal::Decals.begin(), bindery::ListDecal::Decals.end(),
                                          [](const auto& decal) { return decal && decal->gameObject().ActiveInHierarchy(); }));
}

enum class Path { Window, OffScreenGL, Null };

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct LevelPlay {
    std::string error;             // empty when the bot won the level
    std::string device;            // what drew it
    double launchMs = 0;           // launch to the end of the first hub or level frame
    engine::FrameTimes play, hub;  // the level's frames and the hub's
    double loadMaxMs = 0;          // the longest frame that built a scene
    int stickersAtOnce = 0;        // the most placed stickers shown in one frame
};

// One launch in which the bot goes to the level, wins it and comes back to the hub.
LevelPlay PlayLevel(const std::string& levelId, Path path) {
    using Clock = std::chrono::steady_clock;
    const auto launched = Clock::now();
    FreshLaunch launch;
    LevelPlay play;
    const std::shared_ptr<const bindery::Level> target = WinLevelsBefore(levelId);
    if (!target) {
        play.error = "no level " + levelId + " in the level table";
        return play;
    }
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Device> device;
    if (path == Path::Window) {
        window = engine::Window::Create();
        if (!window) {
            play.error = "no window here (run under xvfb-run)";
            return play;
        }
        device = engine::CreateWindowDevice(*window);
        engine::Application::isHeadless = false;
    } else if (path == Path::OffScreenGL) {
        device = engine::CreateHeadlessDevice(720, 1280);
    }
    if (!device && path != Path::Null) {
        play.error = "no OpenGL here";
        return play;
    }
    if (!device) device = engine::CreateNullDevice(720, 1280);
    play.device = device->Description();
    engine::Screen::width = device->ScreenWidth();
    engine::Screen::height = device->ScreenHeight();
    engine::AudioDevice audio;
    engine::Random::InitState(7);
    engine::Time::Reset();

    {
        // The hooks of the game's host, in its order.
        engine::World world;
        engine::Input::Reset();
        world.AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(engine::Time::unscaledDeltaTime); });
        engine::EventSystem::Install(world);
        world.AddHook(engine::FramePhase::PreUpdate, [] { engine::Physics::Step(engine::Time::deltaTime); });
        engine::SliceQueue::Install(world);
        world.AddHook(engine::FramePhase::PostUpdate, [&] {
            engine::Tweens::Update(engine::Time::deltaTime);
            audio.Update(engine::Time::unscaledDeltaTime);
        });
        world.AddHook(engine::FramePhase::Render, [&] { engine::RenderCameras(world); });
        engine::UIRenderer::Install(world);
        bindery::content::RegisterScenes(world);
        engine::Options options;
        options.headless = path != Path::Window;
        options.autoplay = true;
        options.seed = 7;
        options.ads = "grant";
        bindery::content::OnStart(world, options);
        world.LoadScene(bindery::content::kStartupScene);

        // Fixed steps on every path, so that each plays the same moves.
        const auto frame = [&](engine::FrameTimes& into) {
            if (!window) {
                engine::HeadlessHost::Step(world, into);
                return;
            }
            SDL_PumpEvents();
            const engine::FrameClock clock;
            world.Frame(engine::HeadlessHost::kStep);
            window->Swap();
            engine::Device::Current().EndFrame();
            clock.Stop(into);
        };
        const auto& history = world.SceneHistory();
        bool leveled = false, done = false;
        for (int i = 0; i < kFrameLimit && !done; ++i) {
            const size_t scenesBefore = history.size();
            const bool warming = engine::Warmup::Pending();
            engine::FrameTimes times;
            frame(times);
            // Frames that draw the renderer's warm-up are under the closed fader too.
            const bool built = history.size() != scenesBefore || warming;
            const std::string& showing = history.back();
            const bool inLevel = showing == bindery::SceneNames::Gameplay;
            const bool inHub = showing == bindery::SceneNames::Room || showing == bindery::SceneNames::StartRoom;
            if (play.launchMs == 0 && (inLevel || inHub))
                play.launchMs = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
            if (inLevel && !leveled) {
                leveled = true;
                const bindery::LevelManager* manager = bindery::LevelManager::Instance();
                const std::string playing = manager && manager->currentLevel ? manager->currentLevel->id : "";
                if (playing != levelId) {
                    play.error = "the bot opened " + (playing.empty() ? std::string("no level") : playing);
                    break;
                }
            }
            if (built) {
                play.loadMaxMs = std::max(play.loadMaxMs, times.wall.Max());
                done = leveled && inHub;
                continue;
            }
            engine::FrameTimes& into = inLevel ? play.play : play.hub;
            if (!inLevel && !inHub) continue;
            into.wall.Add(times.wall.Samples().front());
            into.cpu.Add(times.cpu.Samples().front());
            if (inLevel) play.stickersAtOnce = std::max(play.stickersAtOnce, StickersShown());
        }
        // A few seconds of the hub after the win: the new book flies onto its shelf.
        for (int i = 0; done && i < 180 && history.back() != bindery::SceneNames::Gameplay; ++i) frame(play.hub);
        const bool won = done && target->IsDone();
        if (play.error.empty() && !won) play.error = "the bot did not win " + levelId + " within the frame limit";
        engine::Application::NotifyQuitting();
        engine::Tweens::KillAll();
    }
    device.reset();
    window.reset();
    engine::Application::Reset();
    return play;
}

void Summarise(benchmark::State& state, const std::string& prefix, const engine::FrameTimes& times) {
    state.counters[prefix + "_frames"] = times.Count();
    state.counters[prefix + "_wall_p50_ms"] = times.wall.Percentile(50);
    state.counters[prefix + "_wall_p99_ms"] = times.wall.Percentile(99);
    state.counters[prefix + "_wall_max_ms"] = times.wall.Max();
    state.counters[prefix + "_cpu_p99_ms"] = times.cpu.Percentile(99);
    state.counters[prefix + "_cpu_max_ms"] = times.cpu.Max();
}

// stickersAtOnce: how many placed stickers must show on the cover together at some
// frame; 0 for a level without a sticker step.
void BM_AutoplayLevel(benchmark::State& state, const char* levelId, Path path, int stickersAtOnce) {
    engine::logging::SetStderr(false);
    engine::ReturnLargeBlocksWhenFreed();  // as the game's host does at start-up
    engine::Resources::SetRoot(BINDERY_ASSETS_DIR);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LevelPlay play;
    for (auto _ : state) play = PlayLevel(levelId, path);
    if (!play.error.empty()) {
        state.SkipWithError(play.error.c_str());
        return;
    }
    state.SetLabel(play.device);
    state.counters["launch_ms"] = play.launchMs;
    state.counters["load_max_ms"] = play.loadMaxMs;
    Summarise(state, "play", play.play);
    Summarise(state, "hub", play.hub);
    const double rss = ResidentMb(), peak = PeakResidentMb();
    state.counters["rss_mb"] = rss;
    state.counters["peak_rss_mb"] = peak;
    std::fprintf(stderr, "memory after %s on %s: %.0f MB resident, %.0f MB at the peak so far\n", levelId,
                 play.device.c_str(), rss, peak);
    if (stickersAtOnce == 0) return;
    state.counters["stickers_at_once"] = play.stickersAtOnce;
    if (play.stickersAtOnce < stickersAtOnce)
        state.SkipWithError(("only " + std::to_string(play.stickersAtOnce) + " of " + std::to_string(stickersAtOnce) +
                             " stickers showed on the cover at once")
                                .c_str());
}

// Level by level, each on every path before the next, so that the memory printed after
// each shows whether it stays flat.
const bool registered = [] {
    struct Play {
        const char* name;
        const char* level;
        int stickers;
    };
    struct Way {
        const char* name;
        Path path;
    };
    for (const Play& p : {Play{"PaintIntro", "level_01", 0}, Play{"FiveStickers", "level_15", 5}, Play{"Stencil", "level_10", 0},
                          Play{"CutPhase", "level_03", 0}})
        for (const Way& w : {Way{"Window", Path::Window}, Way{"OffScreenGL", Path::OffScreenGL}, Way{"NullDevice", Path::Null}})
            benchmark::RegisterBenchmark((std::string("BM_AutoplayLevel/") + p.name + "_" + w.name).c_str(), BM_AutoplayLevel,
                                         p.level, w.path, p.stickers)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    return true;
}();

}  // namespace
