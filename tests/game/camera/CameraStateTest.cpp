// The gameplay camera's animation phases.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/core/camera/CameraState.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

using CameraStateTest = WorldFixture;

// Checks that CameraState passes a phase name on to its Animator, which then plays the state of
// that name. The controller is given its states first, and the animator is assigned to the
// component before a phase is asked for.
TEST_F(CameraStateTest, ActiveStatePlaysThePhaseOfThatName) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle");
    controller->AddState("Phase 1");
    controller->AddState("Phase 2");
    auto& rig = engine::CreateGameObject("Camera Rig");
    auto& animator = rig.AddComponent<engine::Animator>(controller);
    auto& state = rig.AddComponent<CameraState>();
    state.animation = &animator;
    EXPECT_EQ(CameraState::Instance(), &state);
    Frames();

    // No frame runs between a call and its check, so the switch has to be visible at once.
    state.ActiveState("Phase 1");
    EXPECT_EQ(animator.GetCurrentStateName(), "Phase 1");
    state.ActiveState("Phase 2");
    EXPECT_EQ(animator.GetCurrentStateName(), "Phase 2");

    // Without an animator the call must do nothing, and the phase played last stays.
    state.animation = {};
    state.ActiveState("Phase 1");  // nothing to play: skipped
    EXPECT_EQ(animator.GetCurrentStateName(), "Phase 2");
}

}  // namespace
}  // namespace bindery::test
