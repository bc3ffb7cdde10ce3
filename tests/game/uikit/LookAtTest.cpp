// An object that keeps facing its target.
#include <gtest/gtest.h>

#include "game/core/ui/LookAt.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

using LookAtTest = WorldFixture;

// Moves a target around a sign at the origin and compares the sign's forward direction with the
// unit vector to the target after one frame.
TEST_F(LookAtTest, FacesTheTargetEveryFrameAndStaysPutWithoutOne) {
    auto& target = engine::CreateGameObject("Character").transform();
    target.SetPosition({0, 0, 5});
    auto& look = engine::CreateGameObject("Sign").AddComponent<LookAt>();
    look.transform().SetPosition({0, 0, 0});
    look.target = &target;
    Frames();
    ExpectNear(look.transform().Forward(), engine::Vector3::forward);
    target.SetPosition({5, 0, 0});
    Frames();
    ExpectNear(look.transform().Forward(), engine::Vector3::right);

    look.target = {};
    // The target moves to a new direction after being unset, so an unchanged forward vector shows
    // the sign has stopped following.
    target.SetPosition({0, 5, 5});
    Frames();
    ExpectNear(look.transform().Forward(), engine::Vector3::right);
}

}  // namespace
}  // namespace bindery::test
