/*
 * Requests scene changes and keeps two counters in the preference store. Scene loads carry no
 * level, so currentLevel has to be set before Load is called.
 */
#include "game/levels/LevelManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/levels/SceneNames.h"

namespace bindery {

using engine::Prefs;

void LevelManager::Load() { engine::World::Current().LoadSceneAsync(std::string(SceneNames::Gameplay)); }

void LevelManager::BackToRoom() { engine::World::Current().LoadSceneAsync(std::string(SceneNames::Room)); }

// Moves only the stored counter, from 0 to 1 on an empty store; currentLevel stays as it was.
void LevelManager::NextLevel() { SetCurrentLevel(CurrentLevel() + 1); }

int LevelManager::CurrentLevel() { return Prefs::GetInt(PrefKeys::LevelIndex, 0); }
void LevelManager::SetCurrentLevel(int value) { Prefs::SetInt(PrefKeys::LevelIndex, value); }

int LevelManager::TotalPlay() { return Prefs::GetInt(PrefKeys::TotalPlay, 0); }
void LevelManager::SetTotalPlay(int value) { Prefs::SetInt(PrefKeys::TotalPlay, value); }

void LevelManager::Update() {
    // currentLevel is untouched, so the same level is loaded again.
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) Load();
}

}  // namespace bindery
