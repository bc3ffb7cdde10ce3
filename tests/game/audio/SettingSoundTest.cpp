// Settings toggles clicked through the real input path: what they show at start, what
// a flip stores and applies, the diagnostic line, and the state after a restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AudioFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/audio/SettingSound.h"
#include "game/core/audio/ToggleEvent.h"
#include "game/core/audio/ToggleNew.h"

namespace bindery::test {
namespace {

using engine::Prefs;
using engine::Vector2;
using Type = SettingSound::Type;

// Each point is both the centre where a row is built and the place a test taps. The rows are 100
// high and 240 apart, so a tap reaches one row only.
constexpr Vector2 kSoundAt{540, 1200}, kMusicAt{540, 960}, kVibrateAt{540, 720};

class SettingSoundTest : public AudioFixture {
protected:
    // The three rows of a settings panel, each a toggle with its SettingSound.
    void BuildPanel(bool reverse = false) {
        engine::RectTransform& canvas = MakeCanvas();
        sfx = &AddSetting(canvas, "Sound", Type::Sfx, kSoundAt, reverse);
        music = &AddSetting(canvas, "Music", Type::Music, kMusicAt, reverse);
        vibrate = &AddSetting(canvas, "Vibrate", Type::Vibrate, kVibrateAt, reverse);
    }
    engine::Toggle& AddSetting(engine::RectTransform& canvas, const char* name, Type type, Vector2 at, bool reverse) {
        engine::GameObject& row = Box(name, canvas, at, {200, 100}).gameObject();
        auto& toggle = row.AddComponent<engine::Toggle>();
        // The fields are set after the component is added but before the caller's first Frame().
        // Tests rely on that order, since they expect the stored state to be showing once that
        // frame has run.
        auto& setting = row.AddComponent<SettingSound>();
        setting.type = type;
        setting.reverse = reverse;
        return toggle;
    }

    // These point into the current world. Restart() destroys that world, so BuildPanel() has to
    // run again before they are used.
    engine::Toggle* sfx = nullptr;
    engine::Toggle* music = nullptr;
    engine::Toggle* vibrate = nullptr;
    engine::LogCapture log;
};

TEST_F(SettingSoundTest, FreshInstallShowsEverySettingOnAndMutesNothing) {
    BuildPanel();
    Frame();
    EXPECT_TRUE(sfx->IsOn());
    EXPECT_TRUE(music->IsOn());
    EXPECT_TRUE(vibrate->IsOn());
    // The toggles start off, so showing "on" runs the change handler once each.
    EXPECT_EQ(log.Count("toggle Sfx: True"), 1);
    EXPECT_EQ(log.Count("toggle Music: True"), 1);
    EXPECT_EQ(log.Count("toggle Vibrate: True"), 1);
    EXPECT_FALSE(SoundManager::Instance()->speaker->mute());
    EXPECT_FALSE(SoundManager::Instance()->music->mute());
    EXPECT_FALSE(VibrateManager::Instance()->IsMute());
    // The stored number is a mute flag, so 0 means on. Reading with a default of -1 tells a stored
    // 0 from a key that was never written.
    for (const char* key : {"sound", "music", "vibrate"}) EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
}

TEST_F(SettingSoundTest, EachToggleStoresAndAppliesItsOwnSetting) {
    struct Case {
        Type type;
        Vector2 at;
        const char* key;
        const char* line;
        std::function<bool()> applied;  // what the player or the pulse sees now
    };
    // Each check looks its manager up when it is called. Restart() resets the managers between
    // rounds, so a reference taken here would belong to an earlier run.
    const Case cases[] = {
        {Type::Sfx, kSoundAt, "sound", "toggle Sfx: False", [] { return SoundManager::Instance()->speaker->mute(); }},
        {Type::Music, kMusicAt, "music", "toggle Music: False", [] { return SoundManager::Instance()->music->mute(); }},
        {Type::Vibrate, kVibrateAt, "vibrate", "toggle Vibrate: False",
         [] { return VibrateManager::Instance()->isMute; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Restart();
        // Restart() keeps the preference store, so it is closed here to start the round without
        // the values the previous round wrote. This must happen before the panel is built, because
        // the toggles take their first state from the store.
        Prefs::Close();
        BuildPanel();
        Frame();
        // Showing the panel has just logged a "True" line for each toggle. With those dropped, the
        // comparison of the whole log below proves that the tap produced one line and nothing
        // else.
        log.Clear();
        Tap(c.at);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), 1);
        EXPECT_TRUE(c.applied());
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
        for (const char* other : {"sound", "music", "vibrate"}) {
            if (std::string(other) != c.key) {
                EXPECT_EQ(Prefs::GetInt(other, -1), 0) << other;
            }
        }

        Tap(c.at);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), 0);
        EXPECT_FALSE(c.applied());
    }
}

TEST_F(SettingSoundTest, MusicTurnedOffStaysOffAfterARestart) {
    BuildPanel();
    Frame();
    // The default Tone() lasts only 16 frames longer than one Heard(). This test listens twice,
    // and a clip that had run out could read 0 without being muted, hence the long one.
    SoundManager::Instance()->PlayMusic(Tone(0.25f, 48000));
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
    Tap(kMusicAt);
    EXPECT_FALSE(music->IsOn());
    EXPECT_FLOAT_EQ(Heard(), 0.0f);  // at once, not on the next start
    EXPECT_EQ(Prefs::GetInt("music", -1), 1);

    Restart();
    // The tap in the first run logged "toggle Music: False", which would spoil the count of 0
    // below.
    log.Clear();
    // The music starts before any panel exists, so the silence has to come from the stored setting
    // and not from a toggle applying it.
    SoundManager::Instance()->PlayMusic(Tone(0.25f, 48000));
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    BuildPanel();
    Frame();
    EXPECT_FALSE(music->IsOn());
    EXPECT_TRUE(sfx->IsOn());
    EXPECT_EQ(log.Count("toggle Music: False"), 0);  // it was already showing off: no change
    EXPECT_EQ(Prefs::GetInt("music", -1), 1);
}

// Reversed, a toggle's state equals the mute flag: the stored 1 for sound shows as on, and music
// with nothing stored shows as off.
TEST_F(SettingSoundTest, AReversedToggleIsOnWhileItsSettingIsMuted) {
    Prefs::SetInt("sound", 1);
    BuildPanel(/*reverse=*/true);
    Frame();
    EXPECT_TRUE(sfx->IsOn());
    EXPECT_FALSE(music->IsOn());
    EXPECT_TRUE(SoundManager::Instance()->speaker->mute());

    log.Clear();
    Tap(kSoundAt);  // on -> off unmutes
    EXPECT_FALSE(SoundManager::Instance()->speaker->mute());
    EXPECT_EQ(Prefs::GetInt("sound", -1), 0);
    // The line reports the toggle's position, not the setting: it says False although the sound
    // has just come back.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"toggle Sfx: False"});
    Tap(kMusicAt);  // off -> on mutes
    EXPECT_TRUE(SoundManager::Instance()->music->mute());
    EXPECT_EQ(log.Count("toggle Music: True"), 1);
}

TEST_F(SettingSoundTest, StartShowsTheStoredStateOnTheCustomLookAndTheToggleEvents) {
    Prefs::SetInt("music", 1);
    engine::RectTransform& canvas = MakeCanvas();
    engine::Toggle& toggle = AddSetting(canvas, "Music", Type::Music, kMusicAt, false);
    engine::GameObject& row = toggle.gameObject();
    engine::Ref<engine::Transform> rowTransform(&row.transform());
    auto& look = row.AddComponent<ToggleNew>();
    look.target = engine::CreateGameObject("Knob", rowTransform).transform();
    look.targetOn = engine::CreateGameObject("On", rowTransform).transform();
    look.targetOff = engine::CreateGameObject("Off", rowTransform).transform();
    look.targetOn->SetLocalPosition({40, 0, 0});
    look.targetOff->SetLocalPosition({-40, 0, 0});
    look.info = engine::CreateGameObject("Label", rowTransform).AddComponent<engine::Text>();
    // This link is what lets the setting drive the custom look. Like the listeners below, it must
    // be in place before the first frame, when the stored state is shown.
    row.GetComponent<SettingSound>()->customToggle = look;
    auto& events = row.AddComponent<ToggleEvent>();
    int ons = 0, offs = 0;
    events.toggleOn.AddListener([&] { ++ons; });
    events.toggleOff.AddListener([&] { ++offs; });

    Frame();
    EXPECT_FALSE(toggle.IsOn());
    // After a single frame the knob is already exactly at the off position, so the first showing
    // must place it there without a visible slide.
    EXPECT_EQ(look.target->LocalPosition(), engine::Vector3(-40, 0, 0));
    EXPECT_EQ(look.info->text, "Off");
    EXPECT_EQ(ons, 0);
    // The toggle starts off and stays off, so no change takes place. The one call therefore
    // reports the initial state, which listeners receive even without a flip.
    EXPECT_EQ(offs, 1);
}

}  // namespace
}  // namespace bindery::test
