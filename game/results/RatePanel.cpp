/*
 * Keeps the hub-start count and the rated flag in the preferences, and handles the star choice in
 * memory. CanShowRate advances the count, ShowRate overwrites it, and Rate acts on the star last
 * set by ChangeStar.
 */
#include "game/results/RatePanel.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/levels/LevelManager.h"

namespace bindery {

int RatePanel::oldLevelShow() { return engine::Prefs::GetInt(PrefKeys::OldLevelRate, 0); }
void RatePanel::SetOldLevelShow(int value) { engine::Prefs::SetInt(PrefKeys::OldLevelRate, value); }
bool RatePanel::IsRate() { return engine::Prefs::GetInt(PrefKeys::IsRate, 0) == 1; }
void RatePanel::SetIsRate(bool value) { engine::Prefs::SetInt(PrefKeys::IsRate, value ? 1 : 0); }

bool RatePanel::CanShowRate() {
    const int count = oldLevelShow() + 1;
    // Stored before the test, so merely asking moves the count on; call it once per hub start.
    SetOldLevelShow(count);
    return count % Cadence == 0;
}

void RatePanel::ShowRate() {
    gameObject().SetActive(true);
    // With 12 plays stored here, the next starts count 13, 14 and 15, and the third one shows the
    // prompt again.
    SetOldLevelShow(LevelManager::TotalPlay());
}

void RatePanel::ChangeStar(int index) {
    currentIndex = index;
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].Get())
            star->color = static_cast<int>(i) <= index ? engine::Color::white : engine::Color::clear;
}

std::optional<std::string> RatePanel::Rate() {
    // Index 4 is the fifth star and also the starting choice, so confirming without touching a
    // star counts as five.
    if (currentIndex != 4) return std::nullopt;
    std::string address = StorePage + engine::Application::identifier;
    // A desktop has no app store: the address is told, nothing is launched.
    engine::Log("Rate: would open " + address);
    SetIsRate(true);
    return address;
}

}  // namespace bindery
