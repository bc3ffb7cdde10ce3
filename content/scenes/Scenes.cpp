#include "content/scenes/Scenes.h"

#include <cstdio>

#include "content/prefabs/AdOverlay.h"
#include "game/core/camera/CameraPreset.h"
#include "game/services/ads/AdManager.h"
#include "game/levels/AssetCheck.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneNames.h"

namespace bindery::content {

void RegisterScenes(engine::World& world) {
    world.RegisterScene(kStartupScene, BuildStartup);
    // The hub answers to both names: start-up opens it as "Scenes/Room".
    world.RegisterScene(std::string(SceneNames::StartRoom), BuildRoom);
    world.RegisterScene(std::string(SceneNames::Room), BuildRoom);
    world.RegisterScene(std::string(SceneNames::Gameplay), BuildGameplay);
}

void OnStart(engine::World& world, const engine::Options& options) {
    if (options.ads) AdManager::SetMode(*options.ads);  // before the manager wakes
    BuildAdOverlay(world.ActiveScene());                // keeps itself across loads
    AdManager::Instance();                              // starts the SDK stand-ins at launch
}

int ValidateContent() {
    auto problems = ValidateAssets();
    for (auto& p : CameraPresets::Validate()) problems.push_back(std::move(p));
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    return static_cast<int>(problems.size());
}

void FillReport(nlohmann::json& report) {
    LevelManager* manager = LevelManager::ShuttingDown() ? nullptr : engine::FindObjectOfType<LevelManager>(true);
    report["currentLevel"] = manager && manager->currentLevel ? manager->currentLevel->id : "";
    report["levelIndex"] = LevelManager::CurrentLevel();
    report["totalPlay"] = LevelManager::TotalPlay();
}

}  // namespace bindery::content
