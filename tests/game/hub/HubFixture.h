#pragma once
// The hub's pieces on a world wired as the app wires it (WorldFixture): an empty
// store in memory, fresh managers, rewarded ads that grant at once, and a table of
// made-up levels whose progress the tests write as the win would.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/CooldownManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelTable.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/SocialSdk.h"
#include "game/services/analytics/Analytics.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {

class HubFixture : public WorldFixture {
protected:
    HubFixture() {
        engine::Prefs::Close();
        engine::logging::SetStderr(false);
        Reset();
    }
    ~HubFixture() override {
        engine::Tweens::KillAll();
        Reset();
        engine::Prefs::Close();
        engine::logging::SetStderr(true);
    }
    static void Reset() {
        LevelManager::ResetStatics();
        AdManager::ResetStatics();
        CooldownManager::ResetStatics();
        SocialSdk::Reset();
        Analytics::Clear();
    }

    // n levels "lvl_0" ... in table order.
    static std::shared_ptr<LevelTable> Table(int n) {
        auto table = std::make_shared<LevelTable>();
        for (int i = 0; i < n; ++i) {
            auto level = std::make_shared<Level>();
            level->id = "lvl_" + std::to_string(i);
            level->assetName = "Level " + std::to_string(i + 1);
            table->levels.push_back(level);
        }
        return table;
    }
    // What the win records: done, the next gallery slot, the binding.
    static void Finish(const Level& level, int slot, DoneType binding = DoneType::Sew) {
        level.SetIsDone(true);
        level.SetSlot(slot);
        level.SetDoneType(binding);
    }

    // Ads in the mode that grants at once, ready to show.
    AdManager& Ads() {
        AdManager::SetMode(AdMode::Grant);
        AdManager& ads = *AdManager::Instance();
        for (int i = 0; i < 64 && !ads.IsReadyRewarded(); ++i) Frames();
        return ads;
    }

    engine::LogCapture log;
};

}  // namespace bindery::test
