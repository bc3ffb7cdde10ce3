#pragma once
// The real gameplay scene on a screen of the given size, with the shipped content and
// fresh managers, played from its first frame until `settle` seconds have passed.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/render/NullDevice.h"
#include "engine/storage/Prefs.h"
#include "game/core/CooldownManager.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/audio/VibrateManager.h"
#include "game/levels/Assets.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneNames.h"
#include "game/play/Templates.h"
#include "game/services/ads/AdManager.h"
#include "tests/game/levels/ShippedAssets.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {

class GameplaySceneFixture : public WorldFixture {
protected:
    GameplaySceneFixture(int width, int height) : device(width, height) {
        engine::logging::SetStderr(false);
        engine::Screen::width = width;
        engine::Screen::height = height;
        engine::Prefs::Close();
        LevelManager::ResetStatics();
        CooldownManager::ResetStatics();
        SoundManager::ResetStatics();
        VibrateManager::ResetStatics();
        AdManager::ResetStatics();
        Templates::Clear();
        content::RegisterScenes(world);
    }
    ~GameplaySceneFixture() override {
        Templates::Clear();
        AdManager::ResetStatics();
        engine::Prefs::Close();
        engine::logging::SetStderr(true);
    }

    // The level at `index` of the shipped table, in the gameplay scene.
    void PlayLevel(size_t index, float settle) {
        LevelManager* manager = LevelManager::Instance();
        manager->currentLevel = Assets::LoadLevelTable()->levels.at(index);
        world.LoadScene(std::string(SceneNames::Gameplay));
        Seconds(settle);
    }

    ShippedAssets shipped;
    engine::NullDevice device;
};

}  // namespace bindery::test
