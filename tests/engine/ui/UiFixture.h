#pragma once
// A world wired as the app wires it (input, then pointer dispatch), a portrait screen
// at the reference resolution (one reference unit = one pixel), and helpers that
// build UI the way scene builders do and touch it through the real input path.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Screen::width = 1080;
        Screen::height = 1920;
        Input::Reset();
        EventSystem::Reset();
        world.AddHook(FramePhase::Input, [] { Input::BeginFrame(1.0f / 60.0f); });
        EventSystem::Install(world);
    }
    ~UiFixture() override {
        Input::Reset();
        EventSystem::Reset();
        Screen::width = 720;
        Screen::height = 1280;
    }

    RectTransform& MakeCanvas(int sortOrder = 0) {
        RectTransform& root = CreateUIObject("Canvas");
        root.gameObject().AddComponent<Canvas>().sortOrder = sortOrder;
        return root;
    }

    // A rect at a fixed size whose centre sits at `center` of a full-screen parent.
    RectTransform& Box(const char* name, RectTransform& parent, Vector2 center, Vector2 size) {
        RectTransform& rect = CreateUIObject(name, Ref<Transform>(&parent));
        rect.SetAnchors(Vector2::zero, Vector2::zero);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return rect;
    }

    // A box with an image that catches the pointer.
    Image& ImageBox(const char* name, RectTransform& parent, Vector2 center, Vector2 size) {
        return Box(name, parent, center, size).gameObject().AddComponent<Image>();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) world.Frame(1.0f / 60.0f);
    }
    void Down(Vector2 p, int finger = 0) {
        Input::QueuePointer(Input::PointerAction::Down, p, finger);
        Frame();
    }
    void MoveTo(Vector2 p, int finger = 0) {
        Input::QueuePointer(Input::PointerAction::Move, p, finger);
        Frame();
    }
    void Up(Vector2 p, int finger = 0) {
        Input::QueuePointer(Input::PointerAction::Up, p, finger);
        Frame();
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
    // Down at from, then `steps` frames of even moves to `to`, each one frame.
    void DragPath(Vector2 from, Vector2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }

    World world;
};

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace engine::test
