// Clones put under a layout group line up without being placed by hand.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::test {
namespace {

// Puts boxes under a layout group, runs a frame so that they are placed, and compares their screen
// corners with positions worked out by hand. One test lines up clones in a row and then realigns
// them; the other stretches a column's children and lets them set the parent's height.
class LayoutGroupTest : public UiFixture {
protected:
    struct Span {
        Vector2 min, max;
    };
    static Span ScreenSpan(const RectTransform& r) {
        auto c = r.GetWorldCorners();
        return {Vector2(c[0]), Vector2(c[2])};
    }
};

TEST_F(LayoutGroupTest, ARowLinesUpItsActiveChildrenWithSpacingAndPadding) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& bar = Box("Progress", canvas, {540, 1800}, {600, 100});  // x 240..840, y 1750..1850
    LayoutGroup& group = bar.gameObject().AddComponent<LayoutGroup>();
    group.spacing = 10;
    // The first value insets the left edge and the third the top, as the expected positions show.
    group.padding = {20, 0, 5, 0};
    RectTransform& item = Box("Item", bar, {0, 0}, {50, 40});
    item.gameObject().SetActive(false);  // the template stays hidden
    std::vector<RectTransform*> clones;
    for (int i = 0; i < 3; ++i) {
        auto& copy = static_cast<RectTransform&>(Instantiate(item.gameObject(), Ref<Transform>(&bar)).transform());
        copy.gameObject().SetActive(true);
        clones.push_back(&copy);
    }
    clones[1]->SetPivot({0, 1});  // the pivot does not move it
    Frame();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Span s = ScreenSpan(*clones[static_cast<size_t>(i)]);
        // Each step of 60 is 50 of width plus 10 of spacing, and the hidden template takes no
        // slot. Across, 40 is centred in the 95 left below the top padding, so y starts at 1777.5.
        ExpectNear(s.min, {240 + 20 + 60.0f * static_cast<float>(i), 1750 + (100 - 5 - 40) / 2.0f});
        ExpectNear(s.max - s.min, {50, 40});
    }

    group.alongAlignment = LayoutGroup::Align::End;
    group.acrossAlignment = LayoutGroup::Align::Start;
    Frame();
    // Start across means the top edge here, so only the top padding of 5 separates the row from
    // it.
    ExpectNear(ScreenSpan(*clones[2]).max, {840, 1850 - 5});
}

TEST_F(LayoutGroupTest, AColumnStretchesAcrossAndFitsItsLength) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& list = Box("Content", canvas, {540, 960}, {400, 10});
    list.SetPivot({0.5f, 1});  // grows downwards from its top at y 960
    LayoutGroup& group = list.gameObject().AddComponent<LayoutGroup>();
    group.axis = LayoutGroup::Axis::Vertical;
    group.controlChildCrossSize = true;
    group.fitContent = true;
    group.padding = {10, 30, 0, 0};
    group.spacing = 5;
    RectTransform& first = Box("A", list, {0, 0}, {50, 100});
    RectTransform& second = Box("B", list, {0, 0}, {50, 200});
    Frame();
    // 100 + 5 + 200: the fitted length replaces the height of 10 the list was made with.
    EXPECT_NEAR(list.Size().y, 305, 1e-3f);
    Span a = ScreenSpan(first), b = ScreenSpan(second);
    // Both children are stretched from 50 to 400 - 10 - 30 = 360 wide.
    ExpectNear(a.min, {340 + 10, 960 - 100});
    ExpectNear(a.max, {740 - 30, 960});
    ExpectNear(b.max, {740 - 30, 960 - 105});
    ExpectNear(b.min, {340 + 10, 960 - 305});
}

}  // namespace
}  // namespace engine::test
