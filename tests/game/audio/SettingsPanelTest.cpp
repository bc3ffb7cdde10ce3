// The hub's settings panel as a player works it with the pointer: the gear unfolds it,
// the switches store and apply the settings, close and the backdrop fold it away, and
// the edge glow answers haptic pulses only while vibration is on.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "AudioFixture.h"
#include "content/prefabs/HapticCue.h"
#include "content/prefabs/SettingsPanel.h"
#include "engine/ui/Text.h"
#include "game/core/audio/ToggleNew.h"

namespace bindery::test {
namespace {

using engine::Prefs;
using engine::Vector2;

// Where things sit on the 1080 x 1920 screen.
constexpr Vector2 kGear{106, 1814}, kClose{870, 1250}, kOutside{540, 200}, kCardBlank{300, 1240};
// The switches share one x and sit 175 apart. These points hold for the unfolded card and must
// follow any change to the layout that BuildSettingsPanel makes.
constexpr Vector2 kSoundSwitch{740, 1070}, kMusicSwitch{740, 895}, kVibrateSwitch{740, 720};

class SettingsPanelTest : public AudioFixture {
protected:
    SettingsPanelTest() {
        // The builder runs on every load of "Room" and assigns both fields again, so after a
        // reload panel and cue refer to the new objects instead of the destroyed ones.
        world->RegisterScene("Room", [this](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateGameObject<engine::RectTransform>("Canvas");
            canvas.AddComponent<engine::Canvas>();
            panel = content::BuildSettingsPanel(scene, canvas.transform());
            cue = content::BuildHapticCue(scene, canvas.transform());
        });
        world->LoadScene("Room");
        Frame();
    }

    // Call this with the panel folded, since the gear is a toggle and not a plain open button. The
    // half second, 30 frames, lets the card reach its full height before anything on it is tapped.
    void Open() {
        Tap(kGear);
        Seconds(0.5f);
    }
    std::string StateText(const engine::Ref<engine::Toggle>& toggle) {
        return toggle->gameObject().GetComponent<ToggleNew>()->info->text;
    }

    // Every drawn picture the hub's images and switches show, with what makes its look:
    // its texture and the texture's version, its rectangle and its slicing borders.
    using Look = std::tuple<const engine::Texture*, std::uint64_t, float, float, float, float, float, float>;
    // The key is the sprite's address, so two maps are equal only if the very same sprite objects
    // are in use, not just similar ones. The texture version shows a picture redrawn in place,
    // where the pointers alone would still match.
    std::map<const engine::Sprite*, Look> Pictures() const {
        std::map<const engine::Sprite*, Look> pictures;
        auto add = [&](const std::shared_ptr<engine::Sprite>& sprite) {
            if (!sprite) return;
            const engine::Texture* texture = sprite->texture.get();
            pictures[sprite.get()] = {texture,           texture ? texture->Version() : 0, sprite->rect.width,
                                      sprite->rect.height, sprite->border.x,                sprite->border.y,
                                      sprite->border.z,  sprite->border.w};
        };
        // The first snapshot is taken while the panel is folded and its root inactive, so the
        // search has to include inactive objects.
        for (const engine::Image* image : world->FindObjectsOfType<engine::Image>(true)) add(image->sprite);
        // A switch shows one of its two pictures at a time. Taking both from the look itself keeps
        // the map the same whichever way the switch stands.
        for (const ToggleNew* look : world->FindObjectsOfType<ToggleNew>(true)) {
            add(look->on);
            add(look->off);
        }
        return pictures;
    }

    content::SettingsPanel panel;
    engine::Ref<engine::Image> cue;
    engine::LogCapture log;
};

TEST_F(SettingsPanelTest, TheGearUnfoldsThePanelShowingEverySettingOn) {
    EXPECT_FALSE(panel.root->activeSelf());
    EXPECT_FALSE(panel.gear->IsOn());
    Open();
    EXPECT_TRUE(panel.gear->IsOn());
    EXPECT_TRUE(panel.root->activeSelf());
    EXPECT_FLOAT_EQ(panel.card->SizeDelta().y, 760.0f);
    for (const auto* toggle : {&panel.sound, &panel.music, &panel.vibrate}) {
        EXPECT_TRUE((*toggle)->IsOn());
        EXPECT_EQ(StateText(*toggle), "On");
    }
}

TEST_F(SettingsPanelTest, SwitchesStoreAndApplyTheirSettingAtOnce) {
    Open();
    log.Clear();
    Tap(kMusicSwitch);
    EXPECT_TRUE(SoundManager::Instance()->music->mute());
    EXPECT_EQ(Prefs::GetInt("music", -1), 1);
    EXPECT_EQ(log.Count("toggle Music: False"), 1);
    // Mute and store are checked above without waiting, but the label gets 18 frames to follow the
    // switch.
    Seconds(0.3f);
    EXPECT_EQ(StateText(panel.music), "Off");

    Tap(kSoundSwitch);
    EXPECT_TRUE(SoundManager::Instance()->speaker->mute());
    Tap(kVibrateSwitch);
    EXPECT_EQ(Prefs::GetInt("vibrate", -1), 1);
    EXPECT_EQ(log.Count("toggle Sfx: False"), 1);
    EXPECT_EQ(log.Count("toggle Vibrate: False"), 1);
}

TEST_F(SettingsPanelTest, CloseAndTheBackdropFoldItAwayButTheCardDoesNot) {
    Open();
    Tap(kCardBlank);
    // The gear is checked rather than the root, because it turns off at once while the root stays
    // active until the folding is over.
    EXPECT_TRUE(panel.gear->IsOn());

    Tap(kClose);
    EXPECT_FALSE(panel.gear->IsOn());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel.card->SizeDelta().y, 0.0f);
    EXPECT_FALSE(panel.root->activeSelf());

    Open();
    Tap(kOutside);
    Seconds(0.5f);
    EXPECT_FALSE(panel.root->activeSelf());
}

// The scene is not loaded again here, so this covers hiding and showing the same toggles, not
// reading the store after a restart.
TEST_F(SettingsPanelTest, ASwitchTurnedOffStillShowsOffWhenReopened) {
    Open();
    Tap(kMusicSwitch);
    Tap(kClose);
    Seconds(0.5f);
    Open();
    EXPECT_FALSE(panel.music->IsOn());
    EXPECT_EQ(StateText(panel.music), "Off");
    EXPECT_TRUE(panel.sound->IsOn());
}

TEST_F(SettingsPanelTest, TheHubBuiltAgainSharesItsPicturesAndWorkingThePanelChangesNone) {
    const auto drawn = Pictures();
    // The minimum also keeps the comparisons below from passing on two empty maps.
    ASSERT_GE(drawn.size(), 6u);  // gear, cross, discs, rows, both switch tracks, the glow
    Open();
    // Each switch is tapped twice and ends up on again. Vibration has to be on for the pulse below
    // to light the glow.
    for (Vector2 at : {kSoundSwitch, kMusicSwitch, kVibrateSwitch, kSoundSwitch, kMusicSwitch, kVibrateSwitch}) {
        Tap(at);
        Seconds(0.3f);
    }
    VibrateManager::Instance()->Haptic(HapticType::MediumImpact);
    Seconds(0.3f);
    EXPECT_EQ(Pictures(), drawn);

    world->LoadScene("Room");  // the hub again, after a level
    Frame();
    EXPECT_EQ(Pictures(), drawn) << "the new panel shows the same pictures, none drawn again";
}

TEST_F(SettingsPanelTest, TheEdgeGlowFlashesForPulsesOnlyWhileVibrationIsOn) {
    EXPECT_FLOAT_EQ(cue->color.a, 0.0f);
    VibrateManager::Instance()->Haptic(HapticType::MediumImpact);
    // No frame runs between the pulse and this check, so the glow must light up within the
    // Haptic() call itself.
    EXPECT_GT(cue->color.a, 0.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(cue->color.a, 0.0f);
    // If the glow caught the pointer, it could take the taps meant for the gear and the switches
    // beneath it.
    EXPECT_FALSE(cue->raycastTarget);

    Open();
    Tap(kVibrateSwitch);
    log.Clear();
    VibrateManager::Instance()->Haptic(HapticType::MediumImpact);
    EXPECT_FLOAT_EQ(cue->color.a, 0.0f);
    EXPECT_FALSE(log.Contains("Haptic"));
}

}  // namespace
}  // namespace bindery::test
