// Where the bend puts known points of a strip along X (0..2, lying flat, facing +Y).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/geometry/BendDeform.h"
#include "engine/math/Mathf.h"
#include "tests/engine/geometry/Strip.h"

namespace engine::test {
namespace {

constexpr float Pi = Mathf::PI;
constexpr float Q = 4.0f / Pi;  // radius of a quarter turn over 2 units
constexpr float H = 2.0f / Pi;  // radius of a half turn over 2 units, or a quarter over 1
const float R2 = std::sqrt(0.5f);

BendSettings Turn(float angle, BendAxis axis = BendAxis::Z) {
    BendSettings s;
    s.axis = axis;
    s.angle = angle;
    return s;
}
BendSettings Region(BendSettings s, float from, float to) {
    s.doRegion = true;
    s.from = from;
    s.to = to;
    return s;
}
BendSettings Gizmo(BendSettings s, Vector3 at) {
    s.gizmoPosition = at;
    return s;
}
BendSettings Offset(BendSettings s, Vector3 by) {
    s.offset = by;
    return s;
}

struct BendCase {
    const char* name;
    BendSettings settings;
    Vector3 point;
    Vector3 bentPoint;
    Vector3 bentNormal;  // of the strip's +Y normal at that point
};

class BendDeformTest : public ::testing::TestWithParam<BendCase> {};

TEST_P(BendDeformTest, PutsThePointAndTurnsItsNormal) {
    const BendCase& c = GetParam();
    const Bounds strip = Strip().GetBounds();
    const Bender bender(c.settings, strip);
    ExpectNear(bender.Point(c.point), c.bentPoint);
    ExpectNear(bender.Normal(c.point, Vector3::up), c.bentNormal);
}

INSTANTIATE_TEST_SUITE_P(
    Strip, BendDeformTest,
    ::testing::Values(
        // Without a region the angle spreads over the whole strip, from the gizmo at x = 0.
        BendCase{"QuarterTurnStartStays", Turn(90), {0, 0, 0.5f}, {0, 0, 0.5f}, Vector3::up},
        BendCase{"QuarterTurnMiddle", Turn(90), {1, 0, 0}, {Q * R2, Q * (1 - R2), 0}, {-R2, R2, 0}},
        BendCase{"QuarterTurnEndStandsUp", Turn(90), {2, 0, -0.5f}, {Q, Q, -0.5f}, Vector3::left},
        BendCase{"HalfTurnMiddle", Turn(180), {1, 0, 0}, {H, H, 0}, Vector3::left},
        BendCase{"HalfTurnEndLiesBackOverTheStart", Turn(180), {2, 0, 0}, {0, 2 * H, 0}, Vector3::down},
        BendCase{"NegativeAngleCurlsDown", Turn(-90), {2, 0, 0}, {Q, -Q, 0}, Vector3::right},
        BendCase{"AboveTheStripTakesTheInnerSide", Turn(90), {2, 0.1f, 0}, {Q - 0.1f, Q, 0}, Vector3::left},
        BendCase{"NoAngleLeavesIt", Turn(0), {1.5f, 0.2f, 0.3f}, {1.5f, 0.2f, 0.3f}, Vector3::up},
        // A region bends only its span; before it the strip stays, past it it goes on straight.
        BendCase{"BeforeTheRegionStays", Region(Turn(90), 0.5f, 1.5f), {0.25f, 0, 0}, {0.25f, 0, 0}, Vector3::up},
        BendCase{"ARegionAwayFromTheGizmoBendsFromItsStart", Region(Turn(90), 0.5f, 1.5f), {2, 0, 0},
                 {0.5f + H, H + 0.5f, 0}, Vector3::left},
        BendCase{"ARegionAroundTheGizmoBendsBothWays", Region(Turn(180), -1, 1), {-1, 0, 0}, {-H, H, 0},
                 Vector3::right},
        BendCase{"PastTheRegionGoesOnStraight", Region(Turn(90), 0, 1), {2, 0, 0}, {H, H + 1, 0}, Vector3::left},
        BendCase{"GizmoMovesTheRegionAlong", Gizmo(Region(Turn(90), 0, 1), {0.5f, 0, 0}), {2, 0, 0},
                 {0.5f + H, H + 0.5f, 0}, Vector3::left},
        BendCase{"GizmoLeavesWhatIsBeforeIt", Gizmo(Region(Turn(90), 0, 1), {0.5f, 0, 0}), {0.4f, 0, 0},
                 {0.4f, 0, 0}, Vector3::up},
        BendCase{"OffsetSlidesTheMeshTheOtherWay", Offset(Region(Turn(90), 0, 1), {-0.5f, 0, 0}), {2, 0, 0},
                 {0.5f + H, H + 0.5f, 0}, Vector3::left},
        BendCase{"OffsetPastTheRegionLeavesItFlat", Offset(Region(Turn(90), 0, 1), {-3, 0, 0}), {2, 0, 0},
                 {2, 0, 0}, Vector3::up},
        // The other axes: about X a strip along Y curls towards +Z, about Y one along Z towards +X.
        BendCase{"AboutX", Region(Turn(90, BendAxis::X), 0, 2), {0, 2, 0}, {0, Q, Q}, Vector3::forward},
        BendCase{"AboutY", Region(Turn(90, BendAxis::Y), 0, 2), {0, 0, 2}, {Q, 0, Q}, Vector3::up}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BendDeform, AboutTheOtherAxesTurnsTheirNormals) {
    // The normal across the strip turns with it: about X, +Z (across) goes to -Y at a quarter turn.
    const Bender aboutX(Region(Turn(90, BendAxis::X), 0, 2), Bounds());
    ExpectNear(aboutX.Normal({0, 2, 0}, Vector3::forward), Vector3::down);
    const Bender aboutY(Region(Turn(90, BendAxis::Y), 0, 2), Bounds());
    ExpectNear(aboutY.Normal({0, 0, 2}, Vector3::right), Vector3::back);
}

TEST(BendDeform, KeepsLengthsAlongTheStrip) {
    // A bend rolls the strip up without stretching it: neighbours stay a step apart.
    const Mesh strip = Strip(2.0f, 64);
    const Bender bender(Turn(270), strip.GetBounds());
    const auto& points = strip.Vertices();
    for (size_t i = 1; i <= 64; ++i)
        EXPECT_NEAR(Vector3::Distance(bender.Point(points[i]), bender.Point(points[i - 1])), 2.0f / 64, 1e-3f) << i;
}

TEST(BendDeform, EmptyRegionBendsNothing) {
    EXPECT_FALSE(Bender(Region(Turn(90), 1, 1), Bounds()).Bends());
    EXPECT_TRUE(Bender(Region(Turn(90), 1, 0), Bounds()).Bends()) << "limits given the wrong way round still bend";
}

}  // namespace
}  // namespace engine::test
