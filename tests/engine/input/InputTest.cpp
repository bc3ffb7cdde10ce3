/*
 * Queues pointer and key events and checks what Input reports once BeginFrame has taken them in.
 * Queued events become visible only through that call, which also ends the one-frame down and up
 * flags of the frame before. The last test checks the lookup from key names to key codes.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

class InputTest : public ::testing::Test {
protected:
    // Input is global state, so a finger or key left over from one test would otherwise still be
    // there in the next.
    void SetUp() override { Input::Reset(); }
};

TEST_F(InputTest, PressHoldReleaseAcrossFrames) {
    Input::QueuePointer(Input::PointerAction::Down, {10, 20});
    Input::BeginFrame(1 / 60.f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_TRUE(Input::Fingers()[0].down);

    Input::QueuePointer(Input::PointerAction::Move, {15, 20});
    Input::QueuePointer(Input::PointerAction::Move, {18, 24});
    Input::BeginFrame(1 / 60.f);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The delta runs from the last frame's position to the final one: (18 - 10, 24 - 20) = (8, 4).
    EXPECT_EQ(Input::Fingers()[0].screenDelta, Vector2(8, 4));  // both moves of the frame

    Input::QueuePointer(Input::PointerAction::Up, {18, 24});
    Input::BeginFrame(1 / 60.f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::Fingers().size(), 1u);  // a lifted finger is seen for one frame
    EXPECT_TRUE(Input::Fingers()[0].up);

    Input::BeginFrame(1 / 60.f);
    EXPECT_TRUE(Input::Fingers().empty());
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// A press and release within one frame must not cancel out: both edges are reported, while the
// held state is already false.
TEST_F(InputTest, DownAndUpInOneFrameAreBothSeen) {
    Input::QueueKey(KeyCode::R, true);
    Input::QueueKey(KeyCode::R, false);
    Input::BeginFrame(1 / 60.f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));
    EXPECT_FALSE(Input::GetKey(KeyCode::R));
}

TEST_F(InputTest, KeyNames) {
    EXPECT_EQ(ParseKeyCode("r"), KeyCode::R);
    EXPECT_EQ(ParseKeyCode("R"), KeyCode::R);
    EXPECT_EQ(ParseKeyCode("Space"), KeyCode::Space);
    EXPECT_EQ(ParseKeyCode("7"), KeyCode::Alpha7);
    // A name that is not known gives None.
    EXPECT_EQ(ParseKeyCode("F13"), KeyCode::None);
}
