// The corner handle that turns and resizes its parent, dragged through real input on
// screens of two heights.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/ui/ScaleButton.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

class ScaleButtonTest : public WorldFixture {
protected:
    // A 200 x 200 sticker frame in the middle of the screen, its size measured from its
    // centre, with the handle on its top-right corner.
    void Build() {
        auto& canvas = MakeCanvas();
        frame = &Box("Sticker Frame", canvas, {540, 960}, {200, 200});
        center = &engine::CreateUIObject("Center", engine::Ref<engine::Transform>(frame));
        center->SetSizeDelta(engine::Vector2::zero);  // anchored at the middle: fixed while the frame turns and grows
        handle = &engine::CreateUIObject("Scale Handle", engine::Ref<engine::Transform>(frame));
        handle->SetAnchors(engine::Vector2::one, engine::Vector2::one);
        handle->SetSizeDelta({60, 60});
        handle->gameObject().AddComponent<engine::Image>();
        button = &handle->gameObject().AddComponent<ScaleButton>();
        button->myRect = handle;
        button->rectParent = frame;
        button->pivot = center;
        Frames();
    }
    // Presses the handle and drags it in a few steps to `offset` pixels from the centre.
    void DragTo(engine::Vector2 offset) {
        const auto start = static_cast<engine::Vector2>(handle->Position());
        const auto end = static_cast<engine::Vector2>(center->Position()) + offset;
        Down(start);
        for (int i = 1; i <= 4; ++i) MoveTo(engine::Vector2::Lerp(start, end, static_cast<float>(i) / 4));
        Up(end);
    }

    engine::RectTransform* frame = nullptr;
    engine::RectTransform* center = nullptr;
    engine::RectTransform* handle = nullptr;
    ScaleButton* button = nullptr;
};

TEST_F(ScaleButtonTest, TheParentBecomesASquareTurnedTowardTheHandle) {
    const float r = 100 * std::sqrt(2.0f);
    struct Case {
        int screenWidth, screenHeight;
        engine::Vector2 offset;  // pixels from the centre
        float side, angle;
    };
    const Case cases[] = {
        {1080, 1920, {r, 0}, 100, 45},   // straight right
        {1080, 1920, {0, r}, 100, 135},  // straight up
        {540, 960, {r, 0}, 200, 45},
        {540, 960, {0, r}, 200, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        SCOPED_TRACE(c.angle);
        engine::Screen::width = c.screenWidth;
        engine::Screen::height = c.screenHeight;
        Build();
        DragTo(c.offset);
        EXPECT_NEAR(frame->SizeDelta().x, c.side, 1e-2f);
        EXPECT_NEAR(frame->SizeDelta().y, c.side, 1e-2f);
        EXPECT_NEAR(frame->EulerAngles().z, c.angle, 1e-2f);
        // The handle is back on its corner.
        EXPECT_EQ(handle->AnchoredPosition(), engine::Vector2::zero);
        engine::Destroy(frame->Parent()->gameObject());
        Frames();
    }
}

TEST_F(ScaleButtonTest, WithoutItsRectsTheHandleDoesNothing) {
    Build();
    button->pivot = {};
    DragTo({300, 0});
    EXPECT_EQ(frame->SizeDelta(), engine::Vector2(200, 200));
    EXPECT_NEAR(frame->EulerAngles().z, 0, 1e-4f);
}

}  // namespace
}  // namespace bindery::test
