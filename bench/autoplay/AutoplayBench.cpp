// The autoplay bot plays one level headless, as `bindery --headless --autoplay` runs
// it: the time of every frame (measured as the headless host does for the report's
// frameTimeMs) from the one that loads the level to the one that opens the hub after
// the win. The introductory paint level on a first launch; a stencil level and a
// sticker level with five stickers on the cover at once, and the third level (the third
// play, so it opens with the cut phase: four trims, a page chosen), on a later launch whose saves
// hold every level before them as won, so the bot picks them in the hub. With
// off-screen GL when the machine has it (on a machine without a GPU that is Mesa's
// software rasteriser), and with the null device: the game and the bot alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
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

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const size_t rank = static_cast<size_t>(std::max(1.0, std::ceil(p / 100.0 * double(samples.size()))));
    return samples[std::min(rank, samples.size()) - 1];
}

struct LevelPlay {
    std::string error;            // empty when the bot won the level
    std::vector<double> frames;   // milliseconds, from the level's load to the hub's
    int stickersAtOnce = 0;       // the most placed stickers shown in one frame
};

// One launch in which the bot goes to the level and wins it.
LevelPlay PlayLevel(const std::string& levelId, bool render) {
    FreshLaunch launch;
    LevelPlay play;
    const std::shared_ptr<const bindery::Level> target = WinLevelsBefore(levelId);
    if (!target) {
        play.error = "no level " + levelId + " in the level table";
        return play;
    }
    std::unique_ptr<engine::Device> device = render ? engine::CreateHeadlessDevice(720, 1280) : nullptr;
    if (!device) device = engine::CreateNullDevice(720, 1280);
    engine::AudioDevice audio;
    engine::Random::InitState(7);
    engine::Time::Reset();

    {
        // The hooks of the headless game, in the host's order.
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
        options.headless = options.autoplay = true;
        options.seed = 7;
        options.ads = "grant";
        bindery::content::OnStart(world, options);
        world.LoadScene(bindery::content::kStartupScene);

        // Timed from the frame that loads the gameplay scene to the one that loads the
        // next scene: the hub, after a win.
        const auto& history = world.SceneHistory();
        size_t levelAt = 0;  // index in the history, 0 before the level (start-up is first)
        bool left = false;
        for (int i = 0; i < kFrameLimit && !left; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            world.Frame(engine::HeadlessHost::kStep);
            const auto end = std::chrono::steady_clock::now();
            if (levelAt == 0 && history.back() == bindery::SceneNames::Gameplay) {
                levelAt = history.size() - 1;
                const bindery::LevelManager* manager = bindery::LevelManager::Instance();
                const std::string playing = manager && manager->currentLevel ? manager->currentLevel->id : "";
                if (playing != levelId) {
                    play.error = "the bot opened " + (playing.empty() ? std::string("no level") : playing);
                    break;
                }
            }
            if (levelAt == 0) continue;
            play.frames.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
            play.stickersAtOnce = std::max(play.stickersAtOnce, StickersShown());
            left = history.size() > levelAt + 1;
        }
        const bool won = left && history.back() == bindery::SceneNames::Room && target->IsDone();
        if (play.error.empty() && !won) play.error = "the bot did not win " + levelId + " within the frame limit";
        engine::Application::NotifyQuitting();
        engine::Tweens::KillAll();
    }
    engine::Application::Reset();
    return play;
}

// False, with the error set, when there are too few frames to leave the two scene builds out.
bool Report(benchmark::State& state, const std::vector<double>& frames) {
    if (frames.size() < 3) {
        state.SkipWithError("the level showed for fewer than three frames");
        return false;
    }
    state.counters["frames"] = double(frames.size());
    state.counters["p50_ms"] = Percentile(frames, 50);
    state.counters["p99_ms"] = Percentile(frames, 99);
    state.counters["max_ms"] = *std::max_element(frames.begin(), frames.end());
    // The first and last frames build the level's scene and the hub's, under the fader.
    state.counters["max_play_ms"] = *std::max_element(frames.begin() + 1, frames.end() - 1);
    return true;
}

// stickersAtOnce: how many placed stickers must show on the cover together at some
// frame; 0 for a level without a sticker step.
void BM_AutoplayLevel(benchmark::State& state, const char* levelId, bool render, int stickersAtOnce) {
    engine::logging::SetStderr(false);
    engine::Resources::SetRoot(BINDERY_ASSETS_DIR);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LevelPlay play;
    for (auto _ : state) play = PlayLevel(levelId, render);
    if (!play.error.empty()) {
        state.SkipWithError(play.error.c_str());
        return;
    }
    if (!Report(state, play.frames) || stickersAtOnce == 0) return;
    state.counters["stickers_at_once"] = play.stickersAtOnce;
    if (play.stickersAtOnce < stickersAtOnce)
        state.SkipWithError(("only " + std::to_string(play.stickersAtOnce) + " of " + std::to_string(stickersAtOnce) +
                             " stickers showed on the cover at once")
                                .c_str());
}

}  // namespace

BENCHMARK_CAPTURE(BM_AutoplayLevel, PaintIntro_OffScreenGL, "level_01", true, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayLevel, PaintIntro_NullDevice, "level_01", false, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayLevel, Stencil_OffScreenGL, "level_10", true, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayLevel, Stencil_NullDevice, "level_10", false, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayLevel, FiveStickers_OffScreenGL, "level_15", true, 5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayLevel, FiveStickers_NullDevice, "level_15", false, 5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayLevel, CutPhase_OffScreenGL, "level_03", true, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayLevel, CutPhase_NullDevice, "level_03", false, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
