/*
 * Builds the label from the stored win counter: no wins gives "Day 1".
 */
#include "game/levels/LevelDisplay.h"

#include "game/levels/LevelManager.h"

namespace bindery {

void LevelDisplay::Start() {
    text = "Day " + std::to_string(LevelManager::LevelDisplay());
    onText.Invoke(text);
}

}  // namespace bindery
