#pragma once
// A fresh run for the ads tests: its own data folder, an empty store and analytics,
// the stand-in SDKs never started, and a world with one scene, run in fixed frames of
// 1/64 s (exact in binary, so 3 s are exactly 192 frames).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/CooldownManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/RewardedAdOverlay.h"
#include "game/services/ads/SocialSdk.h"
#include "game/services/analytics/Analytics.h"

namespace bindery::test {

class AdsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    AdsFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : leaf)
            if (c == '/') c = '_';
        dataDir = std::filesystem::path(::testing::TempDir()) / "bindery-ads" / leaf;
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::Reset();
        engine::Application::persistentDataPath = dataDir.string();
        engine::Prefs::Close();
        engine::logging::SetStderr(false);
        Analytics::Clear();
        SocialSdk::Reset();
        AdManager::ResetStatics();
        CooldownManager::ResetStatics();
        engine::Tweens::KillAll();
        world = std::make_unique<engine::World>();
        world->RegisterScene("Room", [](engine::Scene&) {});
        world->LoadScene("Room");
    }
    ~AdsFixture() override {
        world.reset();
        engine::Tweens::KillAll();
        AdManager::ResetStatics();
        CooldownManager::ResetStatics();
        SocialSdk::Reset();
        Analytics::Clear();
        engine::Prefs::Close();
        engine::Application::persistentDataPath.clear();
        engine::logging::SetStderr(true);
        std::filesystem::remove_all(dataDir);
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) world->Frame(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    void WriteSettings(const std::string& text) const {
        std::ofstream(dataDir / "ads.json") << text;
    }

    // The manager in the given mode, started and run until its first ad has loaded
    // (or for a second when none ever will).
    AdManager& Started(AdMode mode) {
        AdManager::SetMode(mode);
        AdManager& ads = *AdManager::Instance();
        for (int i = 0; i < 64 && !ads.IsReadyRewarded(); ++i) Frames();
        return ads;
    }

    // An overlay as the prefab leaves it: panel hidden, on an active object.
    RewardedAdOverlay& MakeOverlay() {
        engine::GameObject& root = engine::CreateGameObject("Ad Overlay");
        engine::GameObject& panel = engine::CreateGameObject("Ad Panel", root.transform());
        panel.SetActive(false);
        RewardedAdOverlay& overlay = root.AddComponent<RewardedAdOverlay>();
        overlay.panel = panel;
        return overlay;
    }

    std::filesystem::path dataDir;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
};

}  // namespace bindery::test
