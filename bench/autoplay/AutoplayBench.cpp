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
// is the process's resident memory after the level and `peak_rss_mb` its peak so far.
//
// `BM_AutoplayRun` plays the table in one launch, as a bot run does, and prints the
// process's memory after each level, so that growth from level to level shows.
// `BM_HubLevelList` holds the hub's level list open on a later launch, no one touching
// the screen: `list_*`, its frames once it has opened.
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
#include "engine/render/Texture.h"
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
#include "game/hub/MenuController.h"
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

struct LevelPlay {
    std::string error;             // empty when the bot won the level
    std::string device;            // what drew it
    double launchMs = 0;           // launch to the end of the first hub or level frame
    engine::FrameTimes play, hub;  // the level's frames and the hub's
    double loadMaxMs = 0;          // the longest frame that built a scene
    int stickersAtOnce = 0;        // the most placed stickers shown in one frame
};

// One launch of the game as its host runs it, on one render path, with the bot
// installed: fresh saves, then (after the caller has written any it wants) Start opens
// the start-up scene; Frame runs one fixed-step frame.
class BotLaunch {
public:
    explicit BotLaunch(Path path) {
        if (path == Path::Window) {
            window = engine::Window::Create();
            if (!window) {
                error = "no window here (run under xvfb-run)";
                return;
            }
            device = engine::CreateWindowDevice(*window);
            engine::Application::isHeadless = false;
        } else if (path == Path::OffScreenGL) {
            device = engine::CreateHeadlessDevice(720, 1280);
        }
        if (!device && path != Path::Null) {
            error = "no OpenGL here";
            return;
        }
        if (!device) device = engine::CreateNullDevice(720, 1280);
        engine::Screen::width = device->ScreenWidth();
        engine::Screen::height = device->ScreenHeight();
        audio = std::make_unique<engine::AudioDevice>();
        engine::Random::InitState(7);
        engine::Time::Reset();
    }
    ~BotLaunch() {
        if (world) {
            engine::Application::NotifyQuitting();
            engine::Tweens::KillAll();
        }
        world.reset();
        audio.reset();
        device.reset();
        window.reset();
        engine::Application::Reset();
    }
    BotLaunch(const BotLaunch&) = delete;
    BotLaunch& operator=(const BotLaunch&) = delete;

    // Empty when the path could be opened.
    const std::string& Error() const { return error; }
    std::string DeviceName() const { return device ? device->Description() : ""; }

    // The hooks of the game's host, in its order, then the start-up scene; with the bot
    // playing, or with no one touching the screen.
    engine::World& Start(bool autoplay = true) {
        world = std::make_unique<engine::World>();
        engine::Input::Reset();
        world->AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(engine::Time::unscaledDeltaTime); });
        engine::EventSystem::Install(*world);
        world->AddHook(engine::FramePhase::PreUpdate, [] { engine::Physics::Step(engine::Time::deltaTime); });
        engine::SliceQueue::Install(*world);
        world->AddHook(engine::FramePhase::PostUpdate, [this] {
            engine::Tweens::Update(engine::Time::deltaTime);
            audio->Update(engine::Time::unscaledDeltaTime);
        });
        engine::UIRenderer::Install(*world);
        bindery::content::RegisterScenes(*world);
        world->sceneUnloaded.AddListener([](const std::string&) { engine::ReturnFreedMemory(); });
        engine::Options options;
        options.headless = !window;
        options.autoplay = autoplay;
        options.seed = 7;
        options.ads = "grant";
        bindery::content::OnStart(*world, options);
        world->LoadScene(bindery::content::kStartupScene);
        return *world;
    }

    // Fixed steps on every path, so that each plays the same moves.
    void Frame(engine::FrameTimes& into) {
        if (!window) {
            engine::HeadlessHost::Step(*world, into);
            return;
        }
        SDL_PumpEvents();
        const engine::FrameClock clock;
        world->Frame(engine::HeadlessHost::kStep);
        window->Swap();
        engine::Device::Current().EndFrame();
        clock.Stop(into);
    }

private:
    FreshLaunch launch;
    std::string error;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Device> device;
    std::unique_ptr<engine::AudioDevice> audio;
    std::unique_ptr<engine::World> world;
};

// One launch in which the bot goes to the level, wins it and comes back to the hub.
LevelPlay PlayLevel(const std::string& levelId, Path path) {
    using Clock = std::chrono::steady_clock;
    const auto launched = Clock::now();
    BotLaunch launch(path);
    LevelPlay play;
    const std::shared_ptr<const bindery::Level> target = WinLevelsBefore(levelId);
    if (!target) {
        play.error = "no level " + levelId + " in the level table";
        return play;
    }
    if (!launch.Error().empty()) {
        play.error = launch.Error();
        return play;
    }
    play.device = launch.DeviceName();
    engine::World& world = launch.Start();
    const auto& history = world.SceneHistory();
    bool leveled = false, done = false;
    for (int i = 0; i < kFrameLimit && !done; ++i) {
        const size_t scenesBefore = history.size();
        const bool warming = engine::Warmup::Pending();
        engine::FrameTimes times;
        launch.Frame(times);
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
    for (int i = 0; done && i < 180 && history.back() != bindery::SceneNames::Gameplay; ++i) launch.Frame(play.hub);
    const bool won = done && target->IsDone();
    if (play.error.empty() && !won) play.error = "the bot did not win " + levelId + " within the frame limit";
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
    const engine::MemoryUse use = engine::MeasureMemory();
    const double rss = use.resident, peak = use.peakResident;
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

// The whole table in one launch, as `bindery --headless --autoplay` plays it from a
// first launch: after each level, once the hub it returns to is built, the process's
// memory, printed and kept, so that growth from level to level shows at once.
void BM_AutoplayRun(benchmark::State& state, Path path) {
    engine::logging::SetStderr(false);
    engine::ReturnLargeBlocksWhenFreed();
    engine::Resources::SetRoot(BINDERY_ASSETS_DIR);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int levelLimit = static_cast<int>(state.range(0));
    std::string error, deviceName;
    std::vector<engine::MemoryUse> afterLevel;
    for (auto _ : state) {
        afterLevel.clear();
        BotLaunch launch(path);
        error = launch.Error();
        if (!error.empty()) break;
        deviceName = launch.DeviceName();
        engine::World& world = launch.Start();
        const auto& history = world.SceneHistory();
        std::string playing;
        const long frameLimit = static_cast<long>(kFrameLimit) * levelLimit;
        for (long i = 0; i < frameLimit && !engine::Application::QuitRequested(); ++i) {
            const size_t scenesBefore = history.size();
            engine::FrameTimes times;
            launch.Frame(times);
            if (history.size() == scenesBefore) continue;
            const std::string& showing = history.back();
            if (showing == bindery::SceneNames::Gameplay) {
                const bindery::LevelManager* manager = bindery::LevelManager::Instance();
                playing = manager && manager->currentLevel ? manager->currentLevel->id : "?";
                continue;
            }
            if (playing.empty()) continue;
            const engine::MemoryUse use = engine::MeasureMemory();
            const engine::Texture::Census textures = engine::Texture::Live();
            afterLevel.push_back(use);
            std::fprintf(stderr,
                         "memory after %s (%zu): %.0f MB resident, %.0f MB at the peak; heap %.0f MB in use, %.0f MB "
                         "free; %d textures of %.0f MB each copy\n",
                         playing.c_str(), afterLevel.size(), use.resident, use.peakResident, use.heapInUse, use.heapFree,
                         textures.textures, static_cast<double>(textures.pixels) * 4.0 / (1024.0 * 1024.0));
            playing.clear();
            if (static_cast<int>(afterLevel.size()) >= levelLimit) break;
        }
        if (static_cast<int>(afterLevel.size()) < levelLimit && !engine::Application::QuitRequested())
            error = "the bot won " + std::to_string(afterLevel.size()) + " of " + std::to_string(levelLimit) +
                    " levels within the frame limit";
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.SetLabel(deviceName);
    state.counters["levels"] = static_cast<double>(afterLevel.size());
    if (afterLevel.empty()) return;
    state.counters["first_rss_mb"] = afterLevel.front().resident;
    state.counters["last_rss_mb"] = afterLevel.back().resident;
    state.counters["peak_rss_mb"] = afterLevel.back().peakResident;
    state.counters["last_heap_mb"] = afterLevel.back().heapInUse;
    // The least-squares slope of resident memory over the levels: 0 when flat.
    const double n = static_cast<double>(afterLevel.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < afterLevel.size(); ++i) {
        const double x = static_cast<double>(i), y = afterLevel[i].resident;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double spread = n * sxx - sx * sx;
    state.counters["rss_mb_per_level"] = spread > 0 ? (n * sxy - sx * sy) / spread : 0;
}

// The hub of a later launch with its level list held open, as a player browsing the
// list sees it: the frames after the list has finished opening.
void BM_HubLevelList(benchmark::State& state, Path path) {
    engine::logging::SetStderr(false);
    engine::ReturnLargeBlocksWhenFreed();
    engine::Resources::SetRoot(BINDERY_ASSETS_DIR);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::FrameTimes open;
    std::string error, deviceName;
    for (auto _ : state) {
        BotLaunch launch(path);
        error = launch.Error();
        if (!error.empty()) break;
        if (!WinLevelsBefore("level_04")) {
            error = "no level_04 in the level table";
            break;
        }
        deviceName = launch.DeviceName();
        engine::World& world = launch.Start(false);
        engine::FrameTimes ignored;
        const auto inHub = [&] {
            const std::string& showing = world.SceneHistory().back();
            return showing == bindery::SceneNames::Room || showing == bindery::SceneNames::StartRoom;
        };
        for (int i = 0; i < 600 && !inHub(); ++i) launch.Frame(ignored);
        for (int i = 0; i < 120; ++i) launch.Frame(ignored);  // the fader opens, the camera settles
        bool opened = false;
        for (bindery::MenuController* menu : world.FindObjectsOfType<bindery::MenuController>(true))
            if (menu->listLevel && menu->listLevel->Name() == "Level List") menu->ToggleListLevel(opened = true);
        if (!opened) {
            error = "the hub has no level list";
            break;
        }
        for (int i = 0; i < 60; ++i) launch.Frame(ignored);
        for (int i = 0; i < 300; ++i) launch.Frame(open);
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.SetLabel(deviceName);
    Summarise(state, "list", open);
}

// Level by level, each in its own launch on every path before the next.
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
    for (const Way& w : {Way{"Window", Path::Window}, Way{"OffScreenGL", Path::OffScreenGL}, Way{"NullDevice", Path::Null}})
        benchmark::RegisterBenchmark((std::string("BM_HubLevelList/") + w.name).c_str(), BM_HubLevelList, w.path)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    // The whole table (30 levels; fewer levels for a quick look at the curve), headless
    // on GL, where the driver's memory counts, and on the null device, the game's own.
    for (const Way& w : {Way{"OffScreenGL", Path::OffScreenGL}, Way{"NullDevice", Path::Null}})
        benchmark::RegisterBenchmark((std::string("BM_AutoplayRun/") + w.name).c_str(), BM_AutoplayRun, w.path)
            ->ArgName("levels")
            ->Arg(8)
            ->Arg(30)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace
