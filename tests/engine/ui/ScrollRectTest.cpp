// A scroll view dragged by a finger: it follows, glides on, slows down and stays in range.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

class ScrollRectTest : public UiFixture {
protected:
    // A 1000-tall viewport (y 460..1460) over 3000 of content: 2000 to scroll.
    ScrollRect& MakeScroll(ScrollRect::MovementType movement) {
        RectTransform& canvas = MakeCanvas();
        Image& view = ImageBox("Scroll View", canvas, {540, 960}, {800, 1000});
        view.gameObject().AddComponent<RectMask>();
        ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
        content = &CreateUIObject("Content", Ref<Transform>(view.rectTransform()));
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 3000});
        scroll.content = content;
        scroll.movementType = movement;
        scroll.onValueChanged.AddListener([this](Vector2 p) { reported.push_back(p.y); });
        Frame();
        return scroll;
    }
    float Scrolled() const { return content->AnchoredPosition().y; }

    RectTransform* content = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerThenGlidesAndSlowsToAStop) {
    ScrollRect& scroll = MakeScroll(ScrollRect::MovementType::Elastic);
    DragPath({540, 700}, {540, 1000}, 10);  // 30 px a frame upwards
    EXPECT_NEAR(Scrolled(), 300, 1e-3f);
    Up({540, 1000});
    float atRelease = Scrolled();
    float speed = scroll.Velocity().y;
    EXPECT_GT(speed, 500);  // it picked up most of the 1800 px/s drag
    Frame(30);
    float later = Scrolled();
    EXPECT_GT(later, atRelease + 100);
    EXPECT_LT(scroll.Velocity().y, speed * 0.6f);  // 0.135^0.5 of it is left after half a second
    Frame(600);
    EXPECT_FLOAT_EQ(scroll.Velocity().y, 0);
    float rest = Scrolled();
    Frame(10);
    EXPECT_FLOAT_EQ(Scrolled(), rest);
    EXPECT_LE(rest, 2000 + 1e-3f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 1 - rest / 2000, 1e-4f);  // 1 at the top, 0 at the bottom
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsRange) {
    MakeScroll(ScrollRect::MovementType::Clamped);
    DragPath({540, 1000}, {540, 600}, 8);  // pulling the top edge down
    EXPECT_FLOAT_EQ(Scrolled(), 0);
    Up({540, 600});
    // A hard fling towards the end stops exactly at it.
    DragPath({540, 500}, {540, 1400}, 3);
    Up({540, 1400});
    for (int i = 0; i < 120; ++i) {
        Frame();
        ASSERT_GE(Scrolled(), 0);
        ASSERT_LE(Scrolled(), 2000 + 1e-3f);
    }
    DragPath({540, 500}, {540, 1400}, 1);
    Up({540, 1400});
    Frame(300);
    EXPECT_NEAR(Scrolled(), 2000, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastAnEdgeAndSpringsBack) {
    ScrollRect& scroll = MakeScroll(ScrollRect::MovementType::Elastic);
    scroll.inertia = false;
    DragPath({540, 1000}, {540, 600}, 8);  // 400 px past the top
    EXPECT_LT(Scrolled(), 0);
    EXPECT_GT(Scrolled(), -400);  // resisting: less than the finger moved
    Up({540, 600});
    Frame(60);
    EXPECT_NEAR(Scrolled(), 0, 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    ScrollRect& scroll = MakeScroll(ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Scrolled(), 2000, 1e-3f);
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Scrolled(), 1500, 1e-3f);
    Frame();
    EXPECT_NEAR(reported.back(), 0.25f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
