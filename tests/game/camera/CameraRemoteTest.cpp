// The hub camera through real pointer input: swipe velocity and its glide, the
// bounds, standing still while a touch uses the UI, and focus flights.
#include <gtest/gtest.h>

#include "game/core/camera/CameraRemote.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Sends real pointer events to a CameraRemote and follows its x position frame by frame. A drag
// adds to the velocity in remote->x; each frame the camera moves by minus that velocity and then
// keeps nine tenths of it. Position is held between min and max, here -80 and 80. A touch on the
// UI or a focus flight suspends the glide without losing the velocity, so the tests store it
// beforehand and check that motion continues from it.
class CameraRemoteTest : public WorldFixture {
protected:
    CameraRemoteTest() {
        remote = &engine::CreateGameObject("Hub Camera").AddComponent<CameraRemote>();
        remote->min = -80;
        remote->max = 80;
        remote->transform().SetPosition({0, 3, -10});
        // One frame runs before any input, so each test starts with a camera that has already been
        // updated.
        Frames();
    }
    float X() const { return remote->transform().Position().x; }

    // Down, one move of dx pixels, up: the move frame adds dx / 500 to the velocity.
    void Swipe(float dx, engine::Vector2 from = {300, 900}) {
        Down(from);
        MoveTo({from.x + dx, from.y});
        Up({from.x + dx, from.y});
    }

    CameraRemote* remote;
};

// 100 px / 500 = 0.2. The move frame shifts x by -0.2 and leaves 0.18, the lift frame shifts it to
// -0.38 and leaves 0.162, and the next frame reaches -0.542.
TEST_F(CameraRemoteTest, ASwipeAddsVelocityThatGlidesOnLosingATenthEveryFrame) {
    Down({300, 900});
    EXPECT_FLOAT_EQ(X(), 0);
    MoveTo({400, 900});  // right by 100 px: velocity 0.2, so the camera goes left
    EXPECT_NEAR(X(), -0.2f, 1e-5f);
    EXPECT_NEAR(remote->x, 0.18f, 1e-5f);
    Up({400, 900});
    EXPECT_NEAR(X(), -0.38f, 1e-5f);
    Frames();
    EXPECT_NEAR(X(), -0.542f, 1e-5f);
    // The glide adds up to 0.2 / 0.1 = 2 units and decays to nothing.
    Frames(300);
    EXPECT_NEAR(X(), -2.0f, 1e-3f);
    EXPECT_LT(std::abs(remote->x), 1e-6f);
    EXPECT_FLOAT_EQ(remote->transform().Position().y, 3);
    EXPECT_FLOAT_EQ(remote->transform().Position().z, -10);
}

TEST_F(CameraRemoteTest, TheCameraNeverLeavesItsBoundsHoweverFastTheSwipe) {
    // Each of the five moves is 8000 px and adds 16 to the velocity, 80 in all. Unbounded, that
    // would glide about 800 units, far more than the 160 between the bounds, so the second pass
    // can cross from one end to the other.
    for (float dx : {-40000.0f, 40000.0f}) {
        Down({540, 900});
        for (int i = 1; i <= 5; ++i) {
            MoveTo({540 + dx * static_cast<float>(i) / 5, 900});
            ASSERT_GE(X(), -80);
            ASSERT_LE(X(), 80);
        }
        Up({540 + dx, 900});
        for (int i = 0; i < 120; ++i) {
            Frames();
            ASSERT_GE(X(), -80);
            ASSERT_LE(X(), 80);
        }
        EXPECT_FLOAT_EQ(X(), dx < 0 ? 80.0f : -80.0f);
    }
}

TEST_F(CameraRemoteTest, WhileATouchUsesTheUiTheCameraStandsStillAndKeepsItsVelocity) {
    auto& canvas = MakeCanvas();
    Box("Level Button", canvas, {540, 200}, {300, 150}).gameObject().AddComponent<engine::Image>();
    Frames();
    Swipe(100);
    // After a swipe of 100 px the velocity left is 0.162, well above the 0.1 required below, so a
    // camera that failed to stop would be noticed.
    const float glidingAt = X();
    const float velocity = remote->x;
    ASSERT_GT(velocity, 0.1f);

    Down({540, 200});
    // The button spans x from 390 to 690, so 700 lies outside it; what counts is where the touch
    // began.
    MoveTo({700, 200});  // dragged off the button: still the UI's touch
    Frames(5);
    EXPECT_FLOAT_EQ(X(), glidingAt);
    EXPECT_FLOAT_EQ(remote->x, velocity);
    Up({700, 200});
    EXPECT_FLOAT_EQ(X(), glidingAt);

    Frames();  // the glide resumes where it stopped
    EXPECT_NEAR(X(), glidingAt - velocity, 1e-5f);
    EXPECT_NEAR(remote->x, velocity * 0.9f, 1e-6f);
}

// The target is clamped before the flight starts and not on arrival: for 500 the halfway point is
// 80 x 0.75 = 60, on the curve towards 80.
TEST_F(CameraRemoteTest, FocusFliesToTheClampedXInOneSecondThenCallsBackOnce) {
    struct Case {
        float asked, expected;
    };
    for (const Case& c : {Case{30, 30}, Case{500, 80}, Case{-500, -80}}) {
        SCOPED_TRACE(c.asked);
        remote->transform().SetPosition({0, 3, -10});
        int calls = 0;
        remote->Focus(c.asked, [&] { ++calls; });
        EXPECT_TRUE(remote->isFocus);
        Seconds(0.5f);
        EXPECT_NEAR(X(), c.expected * OutQuad(0.5f), 1e-3f);
        EXPECT_EQ(calls, 0);
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(X(), c.expected);
        EXPECT_FALSE(remote->isFocus);
        EXPECT_EQ(calls, 1);
        Frames(10);
        EXPECT_EQ(calls, 1);
    }
}

// The swipe during the flight takes three frames, and 61 more make the 64 of a one-second flight.
// The frame after it must move by the velocity from before the flight.
TEST_F(CameraRemoteTest, AFocusFlightIgnoresSwipesAndLeavesTheGlideToContinueAfterwards) {
    Swipe(100);
    const float velocity = remote->x;
    remote->Focus(40);
    Down({300, 900});
    MoveTo({900, 900});
    Up({900, 900});
    EXPECT_FLOAT_EQ(remote->x, velocity);
    Frames(61);  // the flight's 64th frame
    EXPECT_FLOAT_EQ(X(), 40);
    EXPECT_FALSE(remote->isFocus);
    Frames();
    EXPECT_NEAR(X(), 40 - velocity, 1e-5f);
}

// The flights run from 0 to 1 s and from 0.5 to 1.5 s. The end of the first calls its own callback
// but must not clear isFocus while the second is still in the air.
TEST_F(CameraRemoteTest, OverlappingFlightsKeepDraggingOffUntilTheLastOneEnds) {
    int calls = 0;
    remote->Focus(20, [&] { ++calls; });
    Seconds(0.5f);
    remote->Focus(60, [&] { ++calls; });
    Seconds(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(remote->isFocus);
    Seconds(0.5f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(remote->isFocus);
    EXPECT_FLOAT_EQ(X(), 60);
}

// Both cameras are alive here, so the newer one replaces the older without it being destroyed.
TEST_F(CameraRemoteTest, TheLastHubCameraCreatedIsTheInstance) {
    EXPECT_EQ(CameraRemote::Instance(), remote);
    auto& other = engine::CreateGameObject("Other").AddComponent<CameraRemote>();
    EXPECT_EQ(CameraRemote::Instance(), &other);
}

}  // namespace
}  // namespace bindery::test
