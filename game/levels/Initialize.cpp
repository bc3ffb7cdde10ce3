/*
 * Keeps the first-launch record and the launch count in the preference store, then opens the first
 * scene. Load takes no level, so Start hands the introductory one to LevelManager before calling
 * it.
 */
#include "game/levels/Initialize.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneNames.h"

namespace bindery {

using engine::Prefs;

std::string Initialize::GetVersion() { return Prefs::GetString(PrefKeys::Version, ""); }

void Initialize::Start() {
    if (Prefs::GetInt(PrefKeys::FirstOpen, 0) == 1) {
        // The first launch stores 0, so the second stores 1 and the third 2.
        Prefs::SetInt(PrefKeys::PlayTime, Prefs::GetInt(PrefKeys::PlayTime, 0) + 1);
    } else {
        // Written in this branch alone, so later launches leave it unchanged.
        Prefs::SetString(PrefKeys::Version, engine::Application::version);
        Prefs::SetInt(PrefKeys::FirstOpen, 1);
        Prefs::SetInt(PrefKeys::PlayTime, 0);
    }

    if (!levelFirst || levelFirst->IsDone()) {
        engine::World::Current().LoadSceneAsync(std::string(SceneNames::StartRoom));
        return;
    }
    LevelManager* manager = LevelManager::Instance();
    if (!manager) return;  // quitting
    manager->currentLevel = levelFirst;
    manager->Load();
}

}  // namespace bindery
