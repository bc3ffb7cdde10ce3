// Toggles and sliders worked by the pointer, as a settings panel or a force bar uses them.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::test {
namespace {

class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, AToggleFlipsOnClickAndShowsItsTickOnlyWhenOn) {
    RectTransform& canvas = MakeCanvas();
    Image& background = ImageBox("Music Toggle", canvas, {540, 960}, {120, 60});
    Image& tick = ImageBox("Checkmark", *background.rectTransform(), {60, 30}, {40, 40});
    Toggle& toggle = background.gameObject().AddComponent<Toggle>();
    toggle.graphic = &tick;
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Frame();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(tick.Enabled());

    Tap({540, 960});  // the tick is a raycast target too: the click reaches the toggle above it
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(tick.Enabled());
    Tap({520, 960});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // Setting the same state, or setting it quietly, raises nothing.
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(tick.Enabled());
    EXPECT_EQ(changes.size(), 2u);
    toggle.SetInteractable(false);
    Tap({520, 960});
    EXPECT_TRUE(toggle.IsOn());
}

class SliderTest : public UiFixture {
protected:
    // A 1000-wide track centred on the screen, with a fill and a 40-wide handle.
    Slider& MakeSlider(Slider::Direction direction = Slider::Direction::LeftToRight) {
        RectTransform& canvas = MakeCanvas();
        Image& track = ImageBox("Slider", canvas, {540, 960}, {1000, 40});
        RectTransform& fillArea = CreateUIObject("Fill Area", Ref<Transform>(track.rectTransform()));
        fillArea.SetAnchors(Vector2::zero, Vector2::one);
        fillArea.SetSizeDelta(Vector2::zero);
        fill = &CreateUIObject("Fill", Ref<Transform>(&fillArea));
        fill->SetSizeDelta(Vector2::zero);
        RectTransform& handleArea = CreateUIObject("Handle Area", Ref<Transform>(track.rectTransform()));
        handleArea.SetAnchors(Vector2::zero, Vector2::one);
        handleArea.SetSizeDelta(Vector2::zero);
        handle = &CreateUIObject("Handle", Ref<Transform>(&handleArea));
        handle->SetSizeDelta({40, 0});
        handle->gameObject().AddComponent<Image>();
        Slider& slider = track.gameObject().AddComponent<Slider>();
        slider.fillRect = fill;
        slider.handleRect = handle;
        slider.direction = direction;
        slider.onValueChanged.AddListener([this](float v) { values.push_back(v); });
        Frame();
        return slider;
    }
    float HandleCentreX() const {
        auto c = handle->GetWorldCorners();
        return (c[0].x + c[2].x) * 0.5f;
    }

    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressingSetsTheValueAndDraggingClampsItToTheRange) {
    Slider& slider = MakeSlider();
    slider.minValue = 10;
    slider.maxValue = 20;
    Down({40 + 250, 960});  // a quarter along the track (it spans x 40..1040)
    EXPECT_NEAR(slider.Value(), 12.5f, 1e-3f);
    EXPECT_NEAR(HandleCentreX(), 290, 1e-2f);
    EXPECT_NEAR(fill->GetWorldCorners()[2].x, 290, 1e-2f);
    MoveTo({2000, 960});  // far past the end
    EXPECT_FLOAT_EQ(slider.Value(), 20);
    MoveTo({-500, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    Up({-500, 960});
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 10);
    for (float v : values) {
        EXPECT_GE(v, 10);
        EXPECT_LE(v, 20);
    }
}

TEST_F(SliderTest, WholeNumbersRoundAndAReversedSliderRunsTheOtherWay) {
    Slider& slider = MakeSlider(Slider::Direction::RightToLeft);
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    Down({40 + 300, 960});  // 30% from the left is 70% of a right-to-left slider: 2.8 -> 3
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    MoveTo({40 + 340, 960});  // 2.64: still 3, no new event
    EXPECT_EQ(values, (std::vector<float>{3}));
    slider.SetValue(7.3f);
    EXPECT_FLOAT_EQ(slider.Value(), 4);
    EXPECT_NEAR(HandleCentreX(), 40, 1e-2f);  // the maximum is at the left
}

TEST_F(SliderTest, GrabbingTheHandleKeepsTheValueUntilItMoves) {
    Slider& slider = MakeSlider();
    slider.SetValue(0.5f);
    values.clear();
    Frame();
    Down({540 + 15, 960});  // on the handle, off its centre
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    MoveTo({540 + 15 + 100, 960});
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
