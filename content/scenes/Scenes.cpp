#include "content/scenes/Scenes.h"

#include <cstdio>
#include <future>
#include <string>
#include <vector>

#include "content/prefabs/AdOverlay.h"
#include "content/prefabs/CutSet.h"
#include "content/prefabs/EndPopup.h"
#include "content/prefabs/HubLevelList.h"
#include "content/prefabs/HubShop.h"
#include "content/prefabs/HudArt.h"
#include "content/prefabs/Stencils.h"
#include "content/prefabs/PlayHud.h"
#include "content/prefabs/ResultsArt.h"
#include "content/prefabs/ResultsSounds.h"
#include "content/prefabs/RatePrompt.h"
#include "content/prefabs/SaveNotice.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/WinScreen.h"
#include "content/scenes/DrawKinds.h"
#include "engine/app/Application.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Warmup.h"
#include "game/autoplay/Autoplay.h"
#include "game/core/camera/CameraPreset.h"
#include "game/core/capture/LevelImages.h"
#include "game/core/Storage.h"
#include "game/services/ads/AdManager.h"
#include "game/levels/AssetCheck.h"
#include "game/levels/Assets.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneNames.h"
#include "game/play/LoadSprite.h"
#include "game/play/Templates.h"
#include "game/services/analytics/Analytics.h"

namespace bindery::content {

namespace {

// What this run played and won, in order, for the report.
struct PlayRecord {
    std::vector<std::string> played;
    std::vector<std::string> won;
};

PlayRecord& Record() {
    static PlayRecord record;
    return record;
}

nlohmann::json AnalyticsJson() {
    nlohmann::json events = nlohmann::json::array();
    for (const AnalyticsEvent& event : Analytics::Events()) {
        nlohmann::json params = nlohmann::json::object();
        for (const auto& [key, value] : event.parameters) params[key] = value;
        events.push_back({{"event", event.name}, {"params", params}});
    }
    return events;
}

// What only the scene that went showed goes with it: a stencil design, a level's
// pictures and pages, the hub's photographs of the levels made. A run of every level
// then holds about what a run of one does.
void ReleaseSceneMemory() {
    Templates::Unload();
    ReleaseUnusedSprites();
    if (auto table = Assets::LoadLevelTable()) LevelImages::ReleaseUnused(table->levels);
}

bool EveryLevelDone() {
    auto table = Assets::LoadLevelTable();
    if (!table || table->levels.empty()) return false;
    for (const auto& level : table->levels)
        if (!level->IsDone()) return false;
    return true;
}

// The level screen's and the win panel's pictures and sounds, made on a worker from
// launch so that neither the first frame nor a level's first frame makes them; a scene
// that asks for one sooner waits for that one (see HudArt.h). The worker is joined when
// the run ends. Without threads (the web build) each is drawn when first asked for.
void DrawLaunchArtInBackground() {
    static std::future<void> drawing;
    if (drawing.valid()) return;
    drawing = engine::RunAheadOfNeed([] {
        HudArt::DrawAll();
        DrawEndPopupArt();
        ResultsArt::DrawAll();
        for (int star = 0; star < 3; ++star) StarChime(star);  // the win panel's own sounds, likewise
        ClaimSparkle();
    });
}

// The clips, read on a worker from launch while the first frames draw; the first scene
// that plays one waits for the rest. Without threads they are read here and now.
void ReadSoundsInBackground() {
    static std::future<void> reading;
    if (reading.valid()) return;
    reading = engine::RunAheadOfNeed([] { Sounds(); });
    if (!reading.valid()) Sounds();
}

}  // namespace

void RegisterScenes(engine::World& world) {
    RegisterStencilTemplates();
    world.RegisterScene(kStartupScene, BuildStartup);
    // The hub answers to both names: start-up opens it as "Scenes/Room".
    world.RegisterScene(std::string(SceneNames::StartRoom), BuildRoom);
    world.RegisterScene(std::string(SceneNames::Room), BuildRoom);
    world.RegisterScene(std::string(SceneNames::Gameplay), BuildGameplay);
    world.sceneUnloaded.AddListener([](const std::string&) { ReleaseSceneMemory(); });
}

void OnStart(engine::World& world, const engine::Options& options) {
    if (options.ads) AdManager::SetMode(*options.ads);  // before the manager wakes
    BuildAdOverlay(world.ActiveScene());                // keeps itself across loads
    BuildSaveNotice(world.ActiveScene());               // likewise: says when progress is not saved
    BakeStencilArt();                                   // on a worker, long before a stencil level
    ReadSoundsInBackground();                           // at launch, not in a level's first frame
    DrawLaunchArtInBackground();                        // every level shows it; drawn once per run
    engine::Warmup::Request(GameDrawKinds());           // under the first scene's fader
    AdManager::Instance();                              // starts the SDK stand-ins at launch
    world.activeSceneChanged.AddListener([](const std::string&, const std::string& now) {
        if (now != SceneNames::Gameplay) return;
        LevelManager* manager = LevelManager::Instance();
        if (manager && manager->currentLevel) Record().played.push_back(manager->currentLevel->id);
    });
    if (options.autoplay) {
        // Unseeded, the bot follows the game's own time-seeded draws.
        const auto seed = options.seed ? *options.seed : static_cast<std::uint32_t>(engine::Random::Range(0, 1 << 30));
        autoplay::Install(world, seed,
                          {kSwatchName, kAskedStickersName, kLevelsButton, kCloseListButton, kShopButton,
                           kCloseShopButton, kWinPanelName, {kContinueName, kBonusName, kMultiplierName},
                           kRatePanelName, kRateDismissName, kBladeGlowName, kPageChooserName, kPagesNextName});
        // A headless bot run is over once the hub opens with every book made; in a window
        // the bot stays in the hub (a done level cannot be chosen again), still shopping
        // when it can, until the person closes it.
        if (engine::Application::isHeadless) {
            world.activeSceneChanged.AddListener([](const std::string&, const std::string& now) {
                if (now != SceneNames::Room && now != SceneNames::StartRoom) return;
                if (!EveryLevelDone()) return;
                engine::Log("Autoplay: every level is done");
                engine::Application::Quit();
            });
        }
    }
}

void NoteLevelWon(const std::string& levelId) { Record().won.push_back(levelId); }

int ValidateContent() {
    RegisterStencilTemplates();  // the designs levels name; registering builds nothing
    auto problems = ValidateAssets(Templates::Has);
    for (auto& p : CameraPresets::Validate()) problems.push_back(std::move(p));
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    return static_cast<int>(problems.size());
}

void FillReport(nlohmann::json& report) {
    LevelManager* manager = LevelManager::ShuttingDown() ? nullptr : engine::FindObjectOfType<LevelManager>(true);
    report["currentLevel"] = manager && manager->currentLevel ? manager->currentLevel->id : "";
    report["levelIndex"] = LevelManager::CurrentLevel();
    report["totalPlay"] = LevelManager::TotalPlay();
    report["levelsPlayed"] = Record().played;
    report["levelsWon"] = Record().won;
    report["analytics"] = AnalyticsJson();
    report["coins"] = Storage::Coin();
}

}  // namespace bindery::content
