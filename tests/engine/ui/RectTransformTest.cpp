// Rect layout: anchors, pivot and sizes give the rect a designer expects, at two
// screen sizes, and the pointer test sees rotation and scale.
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::test {
namespace {

// Places rects on a canvas and compares their corners, sizes and anchored positions with values
// worked out by hand. The canvas scale follows the screen, 1 at 1080 x 1920 and 0.5 at 540 x 960,
// so tests that resize write Screen and then run a Frame before reading anything back. Anchored
// positions and sizes are in canvas units while corners are in screen pixels, so only the expected
// corners carry the scale.
class RectTransformTest : public UiFixture {};

struct Corners {
    Vector2 min, max;
};

// Keeps the bottom-left and top-right corners, which describe the rect fully only while it is not
// rotated.
Corners ScreenCorners(const RectTransform& rect) {
    auto c = rect.GetWorldCorners();
    return {Vector2(c[0]), Vector2(c[2])};
}

struct LayoutCase {
    const char* name;
    // sizeDelta is added to the span between the anchors. With equal anchors it is the size
    // itself; with anchors 0..1 across 1080, -40 gives a width of 1040.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected screen corners on 1080 x 1920 (scale 1) and on 540 x 960 (scale 0.5).
    Corners reference, half;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectAtTwoScreenSizes) {
    const LayoutCase cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
         {{440, 910}, {640, 1010}}, {{220, 455}, {320, 505}}},
        {"top-right corner, pivot top-right, inset", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50},
         {{960, 1840}, {1060, 1890}}, {{480, 920}, {530, 945}}},
        {"bottom strip stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 120},
         {{20, 10}, {1060, 130}}, {{10, 5}, {530, 65}}},
        {"full screen with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200},
         {{50, 100}, {1030, 1820}}, {{25, 50}, {515, 910}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again on each pass, because the previous case left the small screen behind.
        Screen::width = 1080;
        Screen::height = 1920;
        RectTransform& canvas = MakeCanvas();
        RectTransform& rect = CreateUIObject("Rect", Ref<Transform>(&canvas));
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        Frame();
        // In the top-right case the anchor at (1080, 1920) plus (-20, -30) puts the pivot corner
        // at (1060, 1890), and the 100 x 50 size extends down and left from it.
        ExpectNear(ScreenCorners(rect).min, c.reference.min);
        ExpectNear(ScreenCorners(rect).max, c.reference.max);

        Screen::width = 540;
        Screen::height = 960;
        Frame();
        ExpectNear(ScreenCorners(rect).min, c.half.min);
        ExpectNear(ScreenCorners(rect).max, c.half.max);
        // The resize changes pixels only; the position in canvas units must come through
        // unaltered.
        ExpectNear(rect.AnchoredPosition(), c.anchoredPosition);
        Destroy(canvas.gameObject());
        Frame();
    }
}

TEST_F(RectTransformTest, AWiderScreenMatchesWidthAndHeightHalfway) {
    RectTransform& canvas = MakeCanvas();
    Screen::width = 2160;  // twice as wide, as tall: scale is the geometric mean, √2
    Frame();
    Canvas& c = *canvas.gameObject().GetComponent<Canvas>();
    // The width ratio is 2 and the height ratio 1, so the scale is sqrt(2 * 1), about 1.414, where
    // a plain average would give 1.5.
    EXPECT_NEAR(c.ScaleFactor(), std::sqrt(2.0f), 1e-5f);
    ExpectNear(canvas.Size(), {2160 / std::sqrt(2.0f), 1920 / std::sqrt(2.0f)});
}

TEST_F(RectTransformTest, OffsetsAreTheCornersFromTheAnchors) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& rect = CreateUIObject("Panel", Ref<Transform>(&canvas));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // No Frame runs after the setters, so offsets, size and corners must already be current here.
    ExpectNear(rect.OffsetMin(), {10, 20});
    ExpectNear(rect.OffsetMax(), {-30, -40});
    // A negative OffsetMax pulls the top-right corner inwards, so the width loses 10 + 30 and the
    // height 20 + 40.
    ExpectNear(rect.Size(), {1080 - 40, 1920 - 60});
    ExpectNear(ScreenCorners(rect).min, {10, 20});
    ExpectNear(ScreenCorners(rect).max, {1050, 1880});
}

TEST_F(RectTransformTest, AMoveFromOutsideBecomesTheAnchoredPositionAndSurvivesAResize) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& rect = CreateUIObject("Knob", Ref<Transform>(&canvas));
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition({-100, -100});
    // A tween moves the local position; the layout keeps that move.
    rect.SetLocalPosition(rect.LocalPosition() + Vector3(-50, 0, 0));
    ExpectNear(rect.AnchoredPosition(), {-150, -100});
    Screen::width = 540;
    Screen::height = 960;
    Frame();
    ExpectNear(rect.AnchoredPosition(), {-150, -100});
    // The anchor at 540 less 150 units at scale 0.5 is 465; the last 25 is the 50 units from pivot
    // to corner at that scale.
    ExpectNear(ScreenCorners(rect).max, {540 - 150 * 0.5f + 25, 960 - 100 * 0.5f + 25});
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceAndAClonedRowKeepsItsLayout) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& left = Box("Left", canvas, {200, 200}, {300, 300});
    RectTransform& right = Box("Right", canvas, {800, 800}, {300, 300});
    RectTransform& item = Box("Item", left, {150, 150}, {50, 50});
    Frame();
    ExpectNear(ScreenCorners(item).min, {175, 175});
    // Passing true keeps the item where it is on screen, so its anchored position has to change
    // instead.
    item.SetParent(Ref<Transform>(&right), true);
    Frame();
    ExpectNear(ScreenCorners(item).min, {175, 175});
    // Against Right's bottom-left corner (650, 650).
    ExpectNear(item.AnchoredPosition(), {200 - 650, 200 - 650});

    RectTransform& copy = static_cast<RectTransform&>(Instantiate(left.gameObject(), Ref<Transform>(&right)).transform());
    Frame();
    // The clone does the reverse: it keeps the anchored position and moves on screen. Its centre
    // lands at 650 + 200 = 850, and its corner 150 before that, at 700.
    ExpectNear(copy.AnchoredPosition(), {200, 200});
    ExpectNear(ScreenCorners(copy).min, {650 + 50, 650 + 50});
}

TEST_F(RectTransformTest, ScreenPointContainmentFollowsRotationAndScale) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& bar = Box("Bar", canvas, {540, 960}, {400, 40});
    struct Case {
        const char* name;
        float angle;
        float scale;
        Vector2 point;
        bool inside;
    } cases[] = {
        {"along the bar", 0, 1, {720, 960}, true},
        {"beyond its end", 0, 1, {760, 960}, false},
        {"turned upright: along", 90, 1, {540, 1140}, true},
        {"turned upright: the old end", 90, 1, {720, 960}, false},
        {"doubled: past the old end", 0, 2, {900, 960}, true},
        {"doubled: beyond the new end", 0, 2, {960, 960}, false},
        {"shrunk to nothing", 0, 0, {540, 960}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Angle and scale are both written for every case because one bar serves them all, and a
        // leftover turn or scale would spoil the next.
        bar.SetLocalEulerAngles({0, 0, c.angle});
        bar.SetLocalScale({c.scale, c.scale, 1});
        // The bar reaches 200 from its centre, so its right end is at x 740, or 940 when doubled.
        // At scale 0 even the point at its centre must count as outside.
        EXPECT_EQ(bar.ContainsScreenPoint(c.point), c.inside);
    }
}

}  // namespace
}  // namespace engine::test
