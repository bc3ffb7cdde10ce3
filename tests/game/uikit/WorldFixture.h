#pragma once
// A world wired as the app wires it (input, pointer dispatch, tweens after Update),
// a portrait screen at the canvas reference size (one reference unit = one pixel),
// fixed frames of 1/64 s, and the pointer driven through the real input path.
// 1/64 is exact in binary: elapsed times add up without rounding, so a 1 s tween
// ends on frame 64 and tests can pin values at exact times.
// Shared by the camera and UI-kit tests.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace bindery::test {

class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    WorldFixture() {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Tweens::KillAll();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        world.AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(kFrame); });
        engine::EventSystem::Install(world);
        world.AddHook(engine::FramePhase::PostUpdate, [] { engine::Tweens::Update(engine::Time::deltaTime); });
    }
    ~WorldFixture() override {
        engine::Tweens::KillAll();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Screen::width = 720;
        engine::Screen::height = 1280;
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    // Whole frames that make up `seconds`.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    void Down(engine::Vector2 p) {
        engine::Input::QueuePointer(engine::Input::PointerAction::Down, p);
        Frames();
    }
    void MoveTo(engine::Vector2 p) {
        engine::Input::QueuePointer(engine::Input::PointerAction::Move, p);
        Frames();
    }
    void Up(engine::Vector2 p) {
        engine::Input::QueuePointer(engine::Input::PointerAction::Up, p);
        Frames();
    }
    // A press and release on the spot, a frame each.
    void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
    }
    // A tap at the middle of a UI element.
    void Press(const engine::Component& element) { Tap(CentreOf(element.gameObject())); }
    // The middle of a UI element on the screen.
    static engine::Vector2 CentreOf(const engine::GameObject& element) {
        const auto corners = dynamic_cast<const engine::RectTransform&>(element.transform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // The main camera high above the origin looking straight down, orthographic and 5
    // units from the screen's middle to its top: 192 screen pixels to a unit, +x right,
    // +z up the screen.
    engine::Camera& TopDownCamera() {
        engine::GameObject& eye = engine::CreateGameObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 10, 0});
        eye.transform().SetEulerAngles({90, 0, 0});
        engine::Camera& camera = eye.AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5.0f;
        return camera;
    }

    engine::RectTransform& MakeCanvas() {
        engine::RectTransform& root = engine::CreateUIObject("Canvas");
        root.gameObject().AddComponent<engine::Canvas>();
        return root;
    }
    // A rect of a fixed size whose centre sits at `center` of a full-screen parent.
    engine::RectTransform& Box(const char* name, engine::Transform& parent, engine::Vector2 center,
                               engine::Vector2 size) {
        engine::RectTransform& rect = engine::CreateUIObject(name, engine::Ref<engine::Transform>(&parent));
        rect.SetAnchors(engine::Vector2::zero, engine::Vector2::zero);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return rect;
    }
    // A rect covering its parent.
    engine::RectTransform& FullScreen(const char* name, engine::Transform& parent) {
        engine::RectTransform& rect = engine::CreateUIObject(name, engine::Ref<engine::Transform>(&parent));
        rect.SetAnchors(engine::Vector2::zero, engine::Vector2::one);
        rect.SetSizeDelta(engine::Vector2::zero);
        return rect;
    }

    engine::World world;
};

// The ease curves the game's timings were tuned on.
inline float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
inline float OutQuad(float t) { return t * (2 - t); }

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace bindery::test
