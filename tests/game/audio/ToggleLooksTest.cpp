// The looks of toggles: the sliding switch (ToggleNew) and the panel that opens and
// closes with its toggle (ToggleAnimation), timed on fixed frames.
#include <gtest/gtest.h>

#include <memory>

#include "AudioFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/audio/ToggleAnimation.h"
#include "game/core/audio/ToggleNew.h"

namespace bindery::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Tests two toggle looks in different ways. ToggleNew is built by hand and called directly:
// SetDefault shows a state at once, while ChangeValue slides the knob and switches the other parts
// when the slide ends. ToggleAnimation is built inside a scene and driven by taps on a real
// Toggle, with the panel's height read as time passes. The two knob positions mirror each other,
// so halfway through a linear slide x is 0.
const Vector3 kOnAt{40, 0, 0}, kOffAt{-40, 0, 0};

class ToggleNewTest : public AudioFixture {
protected:
    ToggleNewTest() {
        engine::GameObject& row = engine::CreateGameObject("Switch");
        engine::Ref<engine::Transform> parent(&row.transform());
        look = &row.AddComponent<ToggleNew>();
        look->target = engine::CreateGameObject("Knob", parent).transform();
        look->targetOn = engine::CreateGameObject("Knob On", parent).transform();
        look->targetOff = engine::CreateGameObject("Knob Off", parent).transform();
        look->targetOn->SetLocalPosition(kOnAt);
        look->targetOff->SetLocalPosition(kOffAt);
        // A linear half second makes positions easy to work out: after 0.25 s from off, x is -40 +
        // 80 * 0.5 = 0.
        look->duration = 0.5f;
        look->ease = engine::Ease::Linear;
        look->graphic = engine::CreateUIObject("Track", parent).gameObject().AddComponent<engine::Image>();
        // Empty sprites are enough, because the checks only ask which of the two objects is shown.
        look->on = std::make_shared<engine::Sprite>();
        look->off = std::make_shared<engine::Sprite>();
        look->info = engine::CreateGameObject("Label", parent).AddComponent<engine::Text>();
        look->objectOn = engine::CreateGameObject("Shown On", parent);
        look->objectOff = engine::CreateGameObject("Shown Off", parent);
    }

    // The whole look shows isOn.
    void ExpectLook(bool isOn) {
        EXPECT_EQ(look->target->LocalPosition(), isOn ? kOnAt : kOffAt);
        ExpectRestOfLook(isOn);
    }
    // Kept apart from the knob check because during a slide the knob has moved on while these
    // parts still show the old state.
    void ExpectRestOfLook(bool isOn) {
        EXPECT_EQ(look->info->text, isOn ? "On" : "Off");
        EXPECT_EQ(look->graphic->sprite, isOn ? look->on : look->off);
        EXPECT_EQ(look->objectOn->activeSelf(), isOn);
        EXPECT_EQ(look->objectOff->activeSelf(), !isOn);
    }

    // Owned by the "Switch" object, not by the fixture.
    ToggleNew* look = nullptr;
};

TEST_F(ToggleNewTest, SetDefaultShowsTheStateAtOnceIgnoringReverse) {
    for (bool reverse : {false, true}) {
        look->reverse = reverse;
        // Starts from the untouched look, then changes in both directions, so no state passes
        // merely by being left over.
        for (bool isOn : {true, false, true}) {
            SCOPED_TRACE(testing::Message() << "reverse=" << reverse << " isOn=" << isOn);
            look->SetDefault(isOn);
            ExpectLook(isOn);
        }
    }
}

TEST_F(ToggleNewTest, ChangeValueSlidesTheKnobThenShowsTheRest) {
    look->SetDefault(false);
    look->ChangeValue(true);
    Seconds(0.25f);
    EXPECT_NEAR(look->target->LocalPosition().x, 0.0f, 1e-3f);  // halfway, linear ease
    ExpectRestOfLook(false);
    Seconds(0.25f);
    ExpectLook(true);
}

TEST_F(ToggleNewTest, ReverseInvertsTheAnimatedState) {
    // Reverse affects ChangeValue but not SetDefault. The look starts off, ChangeValue(false)
    // slides it to on, and ChangeValue(true) slides it back to off.
    look->reverse = true;
    look->SetDefault(false);
    look->ChangeValue(false);
    Seconds(0.6f);
    ExpectLook(true);
    look->ChangeValue(true);
    Seconds(0.6f);
    ExpectLook(false);
}

TEST_F(ToggleNewTest, AFlipDuringTheSlideCancelsTheFirstOne) {
    look->SetDefault(false);
    look->ChangeValue(true);
    // Two fifths of the slide: the knob is near -40 + 80 * 0.4 = -8 when the second change
    // arrives.
    Seconds(0.2f);
    look->ChangeValue(false);
    for (int i = 0; i < 40; ++i) {
        Frame();
        EXPECT_EQ(look->info->text, "Off") << "frame " << i;  // the cancelled move never completes
    }
    ExpectLook(false);
}

TEST_F(ToggleNewTest, MissingOptionalPartsAreSkipped) {
    look->graphic = {};
    look->info = {};
    look->objectOff = {};
    look->SetDefault(true);
    // ExpectLook would dereference the parts just cleared, so the remaining ones are checked one
    // by one.
    EXPECT_EQ(look->target->LocalPosition(), kOnAt);
    EXPECT_TRUE(look->objectOn->activeSelf());
    look->ChangeValue(false);
    Seconds(0.6f);
    EXPECT_EQ(look->target->LocalPosition(), kOffAt);
    EXPECT_FALSE(look->objectOn->activeSelf());

    look->target = {};  // no knob: the rest shows at once
    look->ChangeValue(true);
    EXPECT_TRUE(look->objectOn->activeSelf());
}

class ToggleAnimationTest : public AudioFixture {
protected:
    // A settings button that opens a 600-wide panel to 800 high; authored open or shut.
    void Build(bool startOn) {
        // The builder runs inside LoadScene, and only then are panel and toggle set. It captures
        // startOn by value and the fixture by pointer.
        world->RegisterScene("Hub", [this, startOn](engine::Scene&) {
            engine::RectTransform& canvas = MakeCanvas();
            panel = &Box("Panel", canvas, {540, 1000}, {600, startOn ? 800.0f : 0.0f});
            engine::GameObject& button = Box("Settings Button", canvas, {900, 1700}, {150, 150}).gameObject();
            toggle = &button.AddComponent<engine::Toggle>();
            // Sets the authored state without telling listeners, as if it had been saved in the
            // scene.
            toggle->SetIsOnWithoutNotify(startOn);
            auto& grow = button.AddComponent<ToggleAnimation>();
            grow.rect = *panel;
            grow.yOn = 800.0f;
            grow.yOff = 0.0f;
        });
        world->LoadScene("Hub");
        Frame();
    }

    // Both stay null until Build has loaded the scene, whose objects own them.
    engine::RectTransform* panel = nullptr;
    engine::Toggle* toggle = nullptr;
};

TEST_F(ToggleAnimationTest, ClicksOpenAndCloseThePanelOverHalfASecond) {
    Build(false);
    EXPECT_FALSE(toggle->IsOn());
    Tap({900, 1700});
    EXPECT_TRUE(toggle->IsOn());
    // Partway through, only a range is checked, since the test sets no ease. The 0.3 s below
    // completes the half second.
    Seconds(0.2f);
    float height = panel->SizeDelta().y;
    EXPECT_GT(height, 0.0f);
    EXPECT_LT(height, 800.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(panel->SizeDelta().y, 800.0f);
    EXPECT_FLOAT_EQ(panel->SizeDelta().x, 600.0f);

    Tap({900, 1700});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel->SizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(panel->SizeDelta().x, 600.0f);
}

TEST_F(ToggleAnimationTest, AToggleAuthoredOnStartsOffAndClosesThePanel) {
    Build(true);
    // The frame run by Build is enough to turn the toggle off, while the panel still has height
    // left to lose.
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_GT(panel->SizeDelta().y, 0.0f);  // closing, over half a second
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel->SizeDelta().y, 0.0f);
}

}  // namespace
}  // namespace bindery::test
