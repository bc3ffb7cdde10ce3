// The stand-alone paper effects: the page curl follows its corner only inside the
// first quadrant; the two-sided roll follows pos.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/geometry/Bend.h"
#include "engine/math/Mathf.h"
#include "game/tools/clips/CurlEf.h"
#include "game/tools/clips/Scroll.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Drives the two paper effects with hand-set positions and reads back the transforms they write.
// The fixture hangs a front, a mask and a shade under a page at (2, 1, 0); the curl tests place
// the front in the page's local frame, run the world and compare the turns of all three. The roll
// test builds its own object and steers it through pos.
class CurlEfTest : public WorldFixture {
protected:
    CurlEfTest() {
        engine::GameObject& page = engine::CreateGameObject("Page Curl");
        page.transform().SetPosition({2, 1, 0});
        curl = &page.AddComponent<CurlEf>();
        const engine::Ref<engine::Transform> parent(page.transform());
        front = &engine::CreateGameObject("Front", parent).transform();
        mask = &engine::CreateGameObject("Mask", parent).transform();
        shade = &engine::CreateGameObject("Shade", parent).transform();
        curl->_Front = front;
        curl->_Mask = mask;
        curl->_GradOutter = shade;
        // Where a frame that changed nothing leaves them.
        front->SetLocalEulerAngles({0, 0, 12});
        mask->SetPosition({9, 9, 0});
        mask->SetLocalEulerAngles({0, 0, 5});
        shade->SetLocalEulerAngles({0, 0, 7});
    }
    // Gives the angle a sign, so a turn stored as 270 degrees reads as -90 and compares directly
    // with the expected value.
    static float Z(const engine::Transform* t) { return engine::Mathf::DeltaAngle(0.0f, t->LocalEulerAngles().z); }

    CurlEf* curl = nullptr;
    engine::Transform* front = nullptr;
    engine::Transform* mask = nullptr;
    engine::Transform* shade = nullptr;
};

TEST_F(CurlEfTest, AtFortyFiveDegreesTheFrontTurnsMinusNinetyTheMaskAndShadeMinusAndPlusFortyFive) {
    // The corner stands at 45 degrees, so the front turns by 2 * (45 - 90) = -90 and the mask by
    // 45 - 90 = -45, while the shade takes the angle itself.
    front->SetLocalPosition({1, 1, 0});
    Frames();
    EXPECT_NEAR(Z(front), -90.0f, 1e-3f);
    EXPECT_NEAR(Z(mask), -45.0f, 1e-3f);
    EXPECT_NEAR(Z(shade), 45.0f, 1e-3f);
    ExpectNear(mask->Position(), {2.5f, 1.5f, 0.0f});  // halfway from the page's corner to the front
    ExpectNear(shade->Position(), mask->Position());
}

TEST_F(CurlEfTest, AnotherAngleInsideTheQuadrantTurnsByTwiceItsDistanceFromNinety) {
    front->SetLocalPosition({1.0f, std::tan(60.0f * engine::Mathf::Deg2Rad), 0});
    Frames();
    EXPECT_NEAR(Z(front), -60.0f, 1e-3f);
    EXPECT_NEAR(Z(mask), -30.0f, 1e-3f);
    EXPECT_NEAR(Z(shade), 60.0f, 1e-3f);
}

TEST_F(CurlEfTest, OutsideTheFirstQuadrantNothingMoves) {
    // Points on either axis and the origin count as outside too: both coordinates must be above
    // zero for the curl to act.
    const engine::Vector3 outside[] = {{1, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {0, 0, 0}};
    for (const engine::Vector3& corner : outside) {
        front->SetLocalPosition(corner);
        Frames();
        EXPECT_NEAR(Z(front), 12.0f, 1e-3f) << corner.x << ", " << corner.y;
        EXPECT_NEAR(Z(mask), 5.0f, 1e-3f);
        EXPECT_NEAR(Z(shade), 7.0f, 1e-3f);
        ExpectNear(mask->Position(), {9, 9, 0});
    }
}

using ScrollTest = WorldFixture;

TEST_F(ScrollTest, PutsTheTwoBendsEitherSideOfPosAndTheObjectAtWposPlusPos) {
    engine::GameObject& sheet = engine::CreateGameObject("Scroll");
    sheet.transform().SetPosition({0, 0.4f, -2});
    engine::Bend& left = sheet.AddComponent<engine::Bend>();
    engine::Bend& right = sheet.AddComponent<engine::Bend>();
    Scroll& scroll = sheet.AddComponent<Scroll>();
    // The 7s must not reach the result: only x is taken from wpos, giving 1 + 2 = 3, while y and z
    // stay at the object's own 0.4 and -2.
    scroll.wpos = {1.0f, 7.0f, 7.0f};
    scroll.pos = 2.0f;
    Frames();
    EXPECT_FLOAT_EQ(left.gizmoPosition.x, 2.5f);
    EXPECT_FLOAT_EQ(right.gizmoPosition.x, 1.5f);
    ExpectNear(sheet.transform().Position(), {3.0f, 0.4f, -2.0f});
    scroll.pos = -1.0f;
    Frames();
    EXPECT_FLOAT_EQ(left.gizmoPosition.x, -0.5f);
    EXPECT_FLOAT_EQ(right.gizmoPosition.x, -1.5f);
    EXPECT_FLOAT_EQ(sheet.transform().Position().x, 0.0f);
}

}  // namespace
}  // namespace bindery::test
