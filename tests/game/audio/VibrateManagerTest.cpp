// Haptic pulses: one logged pulse of the asked type while vibration is on, none while
// it is stored as muted, the store read on every pulse.
#include <gtest/gtest.h>

#include <vector>

#include "AudioFixture.h"
#include "game/core/audio/Haptics.h"

namespace bindery::test {
namespace {

using engine::Prefs;

// Asks VibrateManager for pulses and watches two outputs: the listener on Haptics, which records
// types in order, and the captured log. Muting goes through SetIsMute or straight into the
// "vibrate" key, and a muted request must leave both outputs untouched.
class VibrateManagerTest : public AudioFixture {
protected:
    VibrateManagerTest() {
        // The listener captures this fixture, so the destructor has to remove it; otherwise a
        // later pulse would write into a destroyed vector.
        listener = Haptics::OnPulse().AddListener([this](HapticType type) { pulses.push_back(type); });
    }
    ~VibrateManagerTest() override { Haptics::OnPulse().RemoveListener(listener); }

    std::vector<HapticType> pulses;
    engine::ListenerId listener = 0;
    engine::LogCapture log;
};

TEST_F(VibrateManagerTest, EachPulseIsLoggedWithItsTypeAndCuedOnce) {
    struct Case {
        HapticType type;
        const char* line;
    };
    VibrateManager* vibrate = VibrateManager::Instance();
    ASSERT_NE(vibrate, nullptr);
    for (Case c : {Case{HapticType::LightImpact, "Haptic LightImpact"},
                   Case{HapticType::MediumImpact, "Haptic MediumImpact"},
                   Case{HapticType::SoftImpact, "Haptic SoftImpact"}}) {
        SCOPED_TRACE(c.line);
        // Pulses and log are both emptied for each case, so the equality checks below mean exactly
        // one entry, not one among several.
        pulses.clear();
        log.Clear();
        vibrate->Haptic(c.type);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(pulses, std::vector<HapticType>{c.type});
    }
}

TEST_F(VibrateManagerTest, MutedVibrationPlaysNoPulse) {
    VibrateManager* vibrate = VibrateManager::Instance();
    vibrate->SetIsMute(true);
    EXPECT_TRUE(vibrate->isMute);
    EXPECT_EQ(Prefs::GetInt("vibrate", -1), 1);
    vibrate->Haptic(HapticType::MediumImpact);
    EXPECT_TRUE(pulses.empty());
    EXPECT_FALSE(log.Contains("Haptic"));

    vibrate->SetIsMute(false);
    EXPECT_FALSE(vibrate->isMute);
    EXPECT_EQ(Prefs::GetInt("vibrate", -1), 0);
    vibrate->Haptic(HapticType::MediumImpact);
    // The count is 1 because the muted request above added nothing.
    EXPECT_EQ(pulses.size(), 1u);
}

TEST_F(VibrateManagerTest, TheStoreIsReadOnEveryPulse) {
    VibrateManager* vibrate = VibrateManager::Instance();
    // Writes the key directly, bypassing SetIsMute, so a manager relying on a remembered flag
    // would still pulse.
    Prefs::SetInt("vibrate", 1);
    vibrate->Haptic(HapticType::LightImpact);
    EXPECT_TRUE(vibrate->IsMute());
    Prefs::SetInt("vibrate", 2);  // anything but 1 is on
    vibrate->Haptic(HapticType::LightImpact);
    EXPECT_FALSE(vibrate->IsMute());
    // Two requests, one entry: the first was dropped with 1 stored, the second passed with 2.
    EXPECT_EQ(pulses, std::vector<HapticType>{HapticType::LightImpact});
    EXPECT_EQ(log.Count("Haptic LightImpact"), 1);
}

}  // namespace
}  // namespace bindery::test
