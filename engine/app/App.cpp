#include "engine/app/App.h"

#ifndef __EMSCRIPTEN__
#include <SDL.h>
#endif

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <tuple>

#include "engine/app/Allocator.h"
#include "engine/app/CrashReport.h"
#include "engine/app/Application.h"
#include "engine/app/FrameStats.h"
#include "engine/app/HeadlessHost.h"
#ifdef __EMSCRIPTEN__
#include "engine/app/WebHost.h"
#else
#include "engine/app/WindowHost.h"
#endif
#include "engine/audio/AudioDevice.h"
#include "engine/render/Device.h"
#include "engine/render/Window.h"
#include "engine/storage/Png.h"
#include "engine/core/Log.h"
#include "engine/geometry/SliceQueue.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kCanvas = "#canvas";  // the page's canvas (content/web/index.html)
#else
constexpr double kAutoplayLimitSeconds = 60.0 * 60.0;
#endif
// The log keeps this much of the runs before the current one (one older file beside it).
constexpr std::uintmax_t kLogBytes = 4u << 20;
// How often writes the file refused are tried again: every second of frames.
constexpr int kRetryFrames = 60;

std::filesystem::path AssetsRoot() {
    // An installed copy may point elsewhere; a build from source reads the tree.
    if (const char* env = std::getenv("BINDERY_ASSETS"); env && *env) return env;
    return BINDERY_ASSETS_DIR;
}

nlohmann::json PrefsJson(const std::vector<std::string>& keys) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& key : keys) {
        switch (Prefs::TypeOf(key)) {
            case Prefs::Type::Int: out[key] = Prefs::GetInt(key, 0); break;
            case Prefs::Type::Float: out[key] = Prefs::GetFloat(key, 0); break;
            case Prefs::Type::String: out[key] = Prefs::GetString(key, ""); break;
            case Prefs::Type::None: break;
        }
    }
    return out;
}

bool WriteReport(const std::string& path, const nlohmann::json& report) {
    // Log lines are UTF-8 already; a value from elsewhere that is not is repaired, not fatal.
    return WriteFileAtomic(path, report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

const char* SignalName(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }

[[maybe_unused]] bool SaveScreenshot(Device& device, const std::filesystem::path& path) {
    Bitmap frame = device.ReadPixels(nullptr);
    if (SavePng(path, frame)) return true;
    LogError("Could not write the screenshot to " + path.string());
    return false;
}

}  // namespace

int RunApp(int argc, char** argv, const GameHooks& hooks) {
    const auto launched = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseCommandLine(args);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::fprintf(stderr, "bindery: %s\n", error->message.c_str());
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    ReturnLargeBlocksWhenFreed();
    ReportCrashes();

    Resources::SetRoot(AssetsRoot());
    if (options.validate) {
        int problems = hooks.validate ? hooks.validate() : 0;
        std::printf(problems == 0 ? "All assets are valid.\n" : "%d problem(s) found.\n", problems);
        return problems == 0 ? 0 : 1;
    }

#ifndef __EMSCRIPTEN__
    // SDL's own handlers would turn Ctrl-C into a quit event that a headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#endif

    auto dataDir = ResolveDataDir(options.dataDir);
    if (!dataDir) return 1;  // ResolveDataDir logged why
    // Before anything is written there: a second copy must not touch the first one's
    // log, analytics, pictures or saves.
    std::string lockProblem;
    auto folderLock = FolderLock::Take(*dataDir, lockProblem);
    if (!folderLock) {
        std::fprintf(stderr, "bindery: %s; close it first, or give this one another --data-dir\n", lockProblem.c_str());
        return 3;
    }
    Application::persistentDataPath = dataDir->string();
    Application::version = hooks.version;
    RotateIfLarger(*dataDir / "bindery.log", kLogBytes);
    logging::OpenFile(*dataDir / "bindery.log");
    if (int removed = RemoveStaleTemporaries(*dataDir); removed > 0)
        Log("Removed " + std::to_string(removed) + " half-written file(s) that a stopped run left in " +
            dataDir->string());

    std::vector<std::string> runLog;
    auto sink = logging::AddSink([&](LogLevel, std::string_view line) { runLog.emplace_back(line); });

    Prefs::Open(*dataDir / "prefs.db");
    std::vector<std::string> written;
    auto writes = Prefs::onWrite.AddListener([&](const std::string& key) {
        if (std::find(written.begin(), written.end(), key) == written.end()) written.push_back(key);
    });

    std::optional<InputScript> script;
    if (options.script) {
        std::string error;
        script = InputScript::Load(*options.script, error);
        if (!script) {
            std::fprintf(stderr, "bindery: %s\n", error.c_str());
            return 2;
        }
    }
    Random::InitState(options.seed ? *options.seed
                                   : static_cast<std::uint32_t>(
                                         std::chrono::steady_clock::now().time_since_epoch().count()));

#ifdef __EMSCRIPTEN__
    // The page's canvas; a browser without WebGL 2 still plays, blank.
    std::unique_ptr<Device> device = CreateCanvasDevice(kCanvas);
    Application::isHeadless = false;
#else
    // The window when there is a display; otherwise headless, drawing off-screen
    // when the machine has GL at all.
    std::unique_ptr<Window> window;
    std::optional<std::filesystem::path> screenshot;
    if (options.screenshot) screenshot = *options.screenshot;
    bool noDisplay = false;
    const bool haveDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!options.headless) {
        if (haveDisplay) window = Window::Create();
        if (!window) {
            noDisplay = true;
            if (!screenshot) screenshot = *dataDir / "screenshot.png";
            std::printf("bindery: no display here, so running headless; the last frame goes to %s\n",
                        screenshot->string().c_str());
        }
    }
    Application::isHeadless = !window;
    if (!window && options.screen) std::tie(Screen::width, Screen::height) = *options.screen;
    if (!window && !std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Mesa's software rasterizer (Debian 12's llvmpipe) starts a thread per visible CPU,
    // and can free a fence while one of them is still signalling it, which corrupts the
    // heap: seen as crashes inside the driver in long headless runs with 15 such threads
    // on two cores. Headless runs keep to two (drawing on the game's thread alone would
    // make a bot run several times slower).
    if (!window && !std::getenv("LP_NUM_THREADS")) setenv("LP_NUM_THREADS", "2", 1);
    std::unique_ptr<Device> device = window ? CreateWindowDevice(*window) : nullptr;
    if (!device) device = CreateHeadlessDevice(Screen::width, Screen::height);
#endif
    if (!device) device = CreateNullDevice(Screen::width, Screen::height);
    Screen::width = device->ScreenWidth();
    Screen::height = device->ScreenHeight();
    AudioDevice audio;
    Application::HandleStopSignals();  // after SDL is up, so that nothing replaces them

    FrameTimes stats;
    int exitCode = 0;
    {
        World world;
        Input::Reset();
        world.AddHook(FramePhase::Input, [&] {
            if (script) script->Advance(Time::unscaledDeltaTime);
            Input::BeginFrame(Time::unscaledDeltaTime);
        });
        EventSystem::Install(world);  // after the input hook: it dispatches this frame's pointer
        world.AddHook(FramePhase::PreUpdate, [] { Physics::Step(Time::deltaTime); });
        SliceQueue::Install(world);  // slices finished on the worker, handed out before Update
        world.AddHook(FramePhase::PostUpdate, [&] {
            Tweens::Update(Time::deltaTime);
            audio.Update(Time::unscaledDeltaTime);
        });
        world.AddHook(FramePhase::PostUpdate, [] {
            if (Prefs::FailedWrites() > 0 && Time::frameCount % kRetryFrames == 0) Prefs::RetryFailedWrites();
        });
        UIRenderer::Install(world);  // the cameras, then the UI on top
        // Launch time: until the first frame of a scene after the start scene is drawn,
        // the first one a player can touch.
        std::optional<double> launchMs;
        world.AddHook(FramePhase::Render, [&] {
            if (launchMs || world.ActiveScene().Name() == hooks.startScene) return;
            launchMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
        });
        if (hooks.registerScenes) hooks.registerScenes(world);
        // After the game's own listeners, which free the caches of the scene that went.
        world.sceneUnloaded.AddListener([](const std::string&) { ReturnFreedMemory(); });
        // The process's memory as each scene opens, for the report: flat over a run.
        nlohmann::json sceneMemory = nlohmann::json::array();
        world.activeSceneChanged.AddListener([&](const std::string&, const std::string& now) {
            const MemoryUse use = MeasureMemory();
            sceneMemory.push_back({{"scene", now}, {"residentMb", use.resident}, {"heapMb", use.heapInUse}});
        });
        if (hooks.onStart) hooks.onStart(world, options);
        world.LoadScene(hooks.startScene);

#ifndef __EMSCRIPTEN__
        RunLimits limits{options.frames, options.seconds};
        if (window) {
            WindowHost host(*window);
            host.Run(world, limits, stats, [&](bool last) {
                if (screenshot && last && !SaveScreenshot(*device, *screenshot)) exitCode = 1;
            });
        } else {
            if (!limits.frames && !limits.seconds) {
                // A bot run ends when the game says it is over; an hour of game time
                // bounds a bot that has got stuck.
                if (options.autoplay) limits.seconds = kAutoplayLimitSeconds;
                else if (noDisplay) limits.seconds = 5.0;
            }
            HeadlessHost host;
            host.Run(world, limits, stats);
            if (screenshot && !SaveScreenshot(*device, *screenshot)) exitCode = 1;
        }
#endif

        // The run's end: the quit notification, the summary line and the report.
        auto finish = [&] {
            if (int signal = Application::StopSignal()) {
                Log(std::string("Stopped by ") + SignalName(signal) + "; saving and closing");
                exitCode = 128 + signal;
            }
            Application::NotifyQuitting();
            Tweens::KillAll();
            std::printf("bindery: ran %d frames%s; scenes:", stats.Count(), Application::isHeadless ? " headless" : "");
            for (const auto& s : world.SceneHistory()) std::printf(" \"%s\"", s.c_str());
            std::printf("; data in %s\n", dataDir->string().c_str());

            if (options.report) {
                nlohmann::json report;
                report["frames"] = stats.Count();
                report["seconds"] = Time::time;
                const auto summary = [](const FrameStats& s) {
                    return nlohmann::json{{"p50", s.Percentile(50)}, {"p99", s.Percentile(99)}, {"max", s.Max()}};
                };
                report["frameTimeMs"] = summary(stats.wall);
                report["frameCpuMs"] = summary(stats.cpu);
                report["launchMs"] = launchMs ? nlohmann::json(*launchMs) : nlohmann::json();
                report["scenes"] = world.SceneHistory();
                report["memoryMb"] = sceneMemory;
                report["peakMemoryMb"] = MeasureMemory().peakResident;
                report["log"] = runLog;
                report["prefsWritten"] = PrefsJson(written);
                report["prefs"] = PrefsJson(Prefs::AllKeys());
                if (hooks.fillReport) hooks.fillReport(report);
                if (!WriteReport(*options.report, report)) {
                    LogError("Could not write the report to " + *options.report);
                    exitCode = 1;
                }
            }
        };
#ifdef __EMSCRIPTEN__
        // The page runs on after the game stops (a bot run's end); it writes its report
        // and then nothing more happens until the page is closed or reloaded.
        WebHost(kCanvas, options.autoplay).Run(world, stats, nullptr, finish);
#else
        finish();
#endif
    }
    Prefs::onWrite.RemoveListener(writes);
    logging::RemoveSink(sink);
    const std::string savesProblem = Prefs::SavesProblem();
    if (!Prefs::Close()) {
        std::fprintf(stderr, "bindery: this run's progress was not saved: %s\n",
                     savesProblem.empty() ? "some saves could not be written" : savesProblem.c_str());
        if (exitCode == 0) exitCode = 1;
    }
    logging::CloseFile();
    return exitCode;
}

}  // namespace engine
