// The spring: wound by holding (3 s for a full winding), paused when the finger lifts,
// deaf to touches on the UI, finishing by itself from 0.8 and pulsing nine times.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/tools/binding/Springs.h"
#include "tests/game/binding/BindingFixture.h"

namespace bindery::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Winds a Springs component with a held pointer and checks its value, its travel and what follows
// at 0.8. Holding adds a third of a winding each second to amountSpring, and the spring moves
// along z with it. Past 0.8 the rest runs without a finger, ends in the win and ties the rig to
// the notebook. The tests also cover pausing, touches blocked by the UI and the single sparkle
// offer.
constexpr Vector2 kDesk{540, 1400};  // a spot with no UI over it

class SpringTest : public BindingFixture {
protected:
    SpringTest() {
        Notebook({0, 0, 0});
        // The spring sits under a rig of its own; at the end the rig's parent is the notebook, two
        // levels above the spring.
        engine::GameObject& rig = engine::CreateGameObject("Spring Rig");
        engine::GameObject& object = engine::CreateGameObject("Spring", engine::Ref<engine::Transform>(rig.transform()));
        // Starting at z = -1 with maxZ = 1 makes the position easy to check: z is the winding
        // minus 1, and a full winding ends at 0.
        object.transform().SetPosition({0, 0, -1});
        hint = &engine::CreateGameObject("Hint");
        spring = &object.AddComponent<Springs>();
        spring->maxZ = 1.0f;
        spring->maxRot = -720.0f;
        spring->tutorial = hint;
    }
    void Hold(float seconds) {
        engine::Input::QueuePointer(engine::Input::PointerAction::Down, kDesk);
        Seconds(seconds);
    }
    void Lift() { Up(kDesk); }

    Springs* spring = nullptr;
    engine::GameObject* hint = nullptr;
};

// 0.8 of a 3 s winding is 2.4 s, so the hold stops one frame short and the next frame brings it to
// the threshold.
TEST_F(SpringTest, HoldingWindsToEightyPercentIn2Point4SecondsThenItFinishesInHalfASecond) {
    Hold(2.4f - kFrame);
    EXPECT_LT(spring->amountSpring, 0.8f);
    EXPECT_TRUE(hint->activeSelf());
    Frames(1);
    // 2.4 s is not a whole number of frames: within one frame's winding of 0.8.
    EXPECT_NEAR(spring->amountSpring, 0.8f, kFrame / 3.0f);
    EXPECT_NEAR(spring->transform().Position().z, -1.0f + spring->amountSpring, 1e-4f) << "travels maxZ x winding";
    Lift();
    EXPECT_FALSE(hint->activeSelf()) << "the hint goes when the automatic part starts";
    EXPECT_FALSE(game->isWin);
    Seconds(0.5f - kFrame);
    EXPECT_TRUE(game->isWin) << "done 0.5 s later, with no finger";
    EXPECT_NEAR(spring->transform().Position().z, 0.0f, 1e-3f);
    EXPECT_EQ(spring->transform().Parent()->Parent().Get(), &game->noteBook->transform()) << "tied to the notebook";
    EXPECT_EQ(pulses[HapticType::MediumImpact], 9) << "exactly nine pulses over a complete winding";
    // amountSpring stays near 0.8 although the spring has travelled all the way, so it can't be
    // read as the final winding.
    EXPECT_LT(spring->amountSpring, 0.81f) << "the finish runs on its own value";
}

// 1.5 s of 3 s gives 0.5, and another 0.3 s adds 0.1.
TEST_F(SpringTest, LiftingPausesAndHoldingAgainResumes) {
    Hold(1.5f);
    Lift();
    const float at = spring->amountSpring;
    EXPECT_NEAR(at, 0.5f, 0.01f);
    Seconds(1.0f);
    EXPECT_EQ(spring->amountSpring, at) << "paused, value kept";
    Hold(0.3f);
    EXPECT_NEAR(spring->amountSpring, at + 0.1f, 0.01f) << "resumes from where it was";
}

TEST_F(SpringTest, TouchesOnTheUiDoNotWind) {
    engine::RectTransform& canvas = MakeCanvas();
    // The panel is centred on (540, 960) and measures 1080 x 1920, so it covers kDesk at y = 1400.
    // Without it, one second would wind about 0.33.
    engine::RectTransform& button = Box("Panel", canvas, {540, 960}, {1080, 1920});
    button.gameObject().AddComponent<engine::Image>().raycastTarget = true;
    Hold(1.0f);
    EXPECT_EQ(spring->amountSpring, 0.0f);
}

TEST_F(SpringTest, LiftingPastEightyOpensTheSparkleOfferOnce) {
    engine::GameObject& offer = engine::CreateGameObject("Spark UI");
    offer.SetActive(false);
    game->sparkUI = &offer;
    int opened = 0;
    // 2.5 s winds about 0.83, past the threshold, so this lift opens the offer.
    Hold(2.5f);
    Lift();
    opened += offer.activeSelf() ? 1 : 0;
    offer.SetActive(false);
    Seconds(1.0f);
    // A further press and lift after the finish gives the offer another chance to open, which it
    // must not take.
    Tap(kDesk);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(offer.activeSelf()) << "not offered a second time";
    EXPECT_FALSE(game->canShowSpark);
}

}  // namespace
}  // namespace bindery::test
