// The hub's character: it walks on the floor whatever the waypoint's height, at its
// speed, shows "Walk" only while it walks, and keeps strolling from pick to pick.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/hub/CharacterManager.h"
#include "tests/game/hub/HubFixture.h"

namespace bindery::test {
namespace {

class CharacterTest : public HubFixture {
protected:
    CharacterTest() {
        auto sheet = std::make_shared<engine::AnimatorController>();
        sheet->AddBool("Walk");
        sheet->AddState("Idle");
        engine::GameObject& root = engine::CreateGameObject("Character");
        engine::GameObject& model = engine::CreateGameObject("Model", root.transform());
        animator = &model.AddComponent<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(sheet));
        character = &root.AddComponent<Character>();
        character->speed = 2.0f;
        Frames();
    }
    engine::Vector3 At() const { return character->transform().Position(); }
    bool Walking() const { return animator->GetBool("Walk"); }

    engine::Animator* animator;
    Character* character;
};

TEST_F(CharacterTest, ItFindsItsAnimatorAndWalksOnTheFloorToAWaypointUpHigh) {
    EXPECT_EQ(character->animator.Get(), animator);
    character->transform().SetPosition({0, Character::FloorY, 0});
    character->Move({4, 3, 0});
    EXPECT_TRUE(Walking());
    Seconds(2.5f);
    ExpectNear(At(), {4, Character::FloorY, 0});
    EXPECT_FALSE(Walking());
    // It faced where it went, the way the world's +z is forward.
    ExpectNear(character->transform().Rotation() * engine::Vector3::forward, {1, 0, 0});
}

TEST_F(CharacterTest, AtSpeedTwoTenUnitsTakeFiveSecondsAfterTheDelay) {
    character->transform().SetPosition({0, Character::FloorY, 0});
    int completes = 0;
    character->Move({0, Character::FloorY, 10}, 1.0f, [&] {
        ++completes;
        EXPECT_TRUE(Walking());  // complete runs before the walk is over
    });
    Frames(63);
    EXPECT_FALSE(Walking());  // standing through the delay
    Frames();  // the delay is over
    EXPECT_TRUE(Walking());
    Seconds(4.9f);
    EXPECT_LT(At().z, 10.0f);
    EXPECT_EQ(completes, 0);
    Seconds(0.1f);
    EXPECT_NEAR(At().z, 10.0f, 1e-4f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(Walking());
}

TEST_F(CharacterTest, MovingFromAPointPutsItThereOnTheFloorWithoutTurning) {
    const engine::Quaternion facing = character->transform().Rotation();
    character->Move({-6, 8, 2}, {-6, 8, 6});
    ExpectNear(At(), {-6, Character::FloorY, 2});
    Seconds(2.0f);
    ExpectNear(At(), {-6, Character::FloorY, 6});
    EXPECT_EQ(character->transform().Rotation(), facing);
    EXPECT_FALSE(Walking());
}

TEST_F(CharacterTest, TheManagerKeepsWalkingAndAZeroLengthMoveEndsAtOnce) {
    // One waypoint, where the character stands: every move has length zero.
    engine::GameObject& spot = engine::CreateGameObject("Waypoint");
    spot.transform().SetPosition({3, Character::FloorY, 3});
    character->transform().SetPosition({3, Character::FloorY, 3});
    const engine::Quaternion facing = character->transform().Rotation();
    CharacterManager& manager = engine::CreateGameObject("Waypoints").AddComponent<CharacterManager>();
    manager.wp = {engine::Ref<engine::Transform>(spot.transform())};
    manager.character = character;
    int walks = 0;
    bool was = false;
    for (int frame = 0; frame < 64 * 12; ++frame) {
        Frames();
        walks += Walking() && !was;
        was = Walking();
        ASSERT_NEAR(At().x, 3, 1e-5f);
    }
    EXPECT_EQ(walks, 0);  // each walk is over within the frame it begins
    EXPECT_EQ(character->transform().Rotation(), facing);
    // Two waypoints: with stands of 1 or 2 s it walks again and again.
    engine::GameObject& far = engine::CreateGameObject("Waypoint");
    far.transform().SetPosition({-3, 2, 3});
    manager.wp.emplace_back(far.transform());
    int arrivals = 0;
    for (int frame = 0; frame < 64 * 40; ++frame) {
        Frames();
        arrivals += was && !Walking();
        was = Walking();
        ASSERT_FLOAT_EQ(At().y, Character::FloorY);
    }
    EXPECT_GE(arrivals, 3);
}

TEST_F(CharacterTest, ArrivingFromAWinTheManagerLeavesTheCharacterStill) {
    LevelManager::Instance()->isTriggerShowBook = true;
    engine::GameObject& spot = engine::CreateGameObject("Waypoint");
    spot.transform().SetPosition({5, 0, 5});
    CharacterManager& manager = engine::CreateGameObject("Waypoints").AddComponent<CharacterManager>();
    manager.wp = {engine::Ref<engine::Transform>(spot.transform())};
    manager.character = character;
    Seconds(5.0f);
    EXPECT_NEAR(At().x, 0, 1e-5f);
}

}  // namespace
}  // namespace bindery::test
