/*
 * Fixes the conventions of the quaternion type: the order of the Euler turns, the range of the
 * angles read back, the meaning of a product, and the behaviour where a rotation has several
 * descriptions. Many checks rotate a known axis and compare where it lands, because that holds
 * whichever sign the quaternion is stored with. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Compares each component against the tolerance, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(Quaternion, EulerRotatesZThenXThenY) {
    struct Case { Vector3 euler, input, output; };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{0, 180, 0}, Vector3::forward, Vector3::back},
        // Z first, then X: right -> up (z) -> forward (x = 90 turns up to +Z).
        {{90, 0, 90}, Vector3::right, Vector3::forward},
        // X before Y: forward -> down (x) stays down under y.
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        // Z before Y: right -> up (z) stays up under y.
        {{0, 90, 90}, Vector3::right, Vector3::up},
    };
    // The single-axis cases fix the direction of each turn, for example that a positive x tips
    // forward down; the cases with two angles give a different result if the order changes.
    for (const Case& c : cases) {
        const Vector3 out = Quaternion::Euler(c.euler) * c.input;
        EXPECT_TRUE(out == c.output) << c.euler.x << "," << c.euler.y << "," << c.euler.z << " gave " << out.x
                                     << "," << out.y << "," << out.z;
    }
}

TEST(Quaternion, EulerAnglesComeBackInRange) {
    struct Case { Vector3 in, out; };
    // Negative angles gain a full turn: -30 reads back as 330. In the last case x = -100 lies past
    // -90, so it becomes 180 + 100 = 280, while y goes from 30 to 210 and z from 0 to 180.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 40, 50}, {30, 40, 50}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -10}, {0, 0, 350}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{80, 10, 20}, {80, 10, 20}},
        {{280, 10, 20}, {280, 10, 20}},
        // x past 90 folds back: the same rotation written with x in [0,90] and y, z half a turn on.
        {{100, 0, 0}, {80, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
        {{-100, 30, 0}, {280, 210, 180}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e[axis], 0.0f);
            // The upper end is exclusive, so a full turn must read as 0 and not as 360.
            EXPECT_LT(e[axis], 360.0f);
        }
        // Pitch stays within 90 degrees of level, which leaves 0 to 90 and 270 to 360.
        EXPECT_TRUE(e.x <= 90.0f || e.x >= 270.0f);
        ExpectNear(e, c.out, 2e-3f, "eulerAngles");
        // The angles may differ from the input, but they must rebuild the same rotation.
        EXPECT_TRUE(Quaternion::Euler(e) == Quaternion::Euler(c.in));
    }
}

// With x at 90 or -90 the y and z turns share one axis, so only their combination can be
// recovered. The expected answer puts all of it in y and leaves z at 0: for (90, 10, 20) y carries
// 10 - 20 = -10 degrees, that is 350. The test therefore compares rotations instead of the input
// angles.
TEST(Quaternion, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
    for (const Vector3& in : {Vector3(90, 30, 0), Vector3(90, 10, 20), Vector3(-90, 45, 10)}) {
        const Quaternion q = Quaternion::Euler(in);
        const Vector3 e = q.eulerAngles();
        EXPECT_TRUE(Quaternion::Angle(Quaternion::Euler(e), q) < 0.05f) << in.x << "," << in.y << "," << in.z;
        EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    }
}

TEST(Quaternion, LookRotation) {
    struct Case { Vector3 forward, up; };
    const Case cases[] = {
        {{0, 0, 1}, Vector3::up}, {{1, 0, 0}, Vector3::up}, {{1, 2, 3}, Vector3::up},
        {{0, -1, 1}, Vector3::up}, {{-3, 0.5f, -2}, Vector3(0.2f, 1, 0)},
    };
    // Forward need not have unit length and up need not be perpendicular to it: forward is met
    // exactly, up only as nearly as possible.
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(q * Vector3::forward == c.forward.Normalized());
        // The up axis stays in the plane of forward and the asked up, on its side.
        const Vector3 right = q * Vector3::right, up = q * Vector3::up;
        // Right being perpendicular to the asked up keeps the view free of roll. The next check
        // rules out the upside-down solution, which would pass this one too.
        EXPECT_NEAR(Vector3::Dot(right, c.up), 0.0f, 1e-5f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
    }
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::right) == Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::back) == Quaternion::Euler(0, 180, 0));
}

TEST(Quaternion, LookRotationEdgeCases) {
    // A direction that is zero, or too short to be meaningful, gives no rotation at all.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
    EXPECT_TRUE(Quaternion::LookRotation(Vector3(0, 0, 1e-6f)) == Quaternion::identity);
    // Forward along up: the shortest turn from +Z, so straight up is a pitch of -90 about X.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::up) == Quaternion::FromToRotation(Vector3::forward, Vector3::up));
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::up) == Quaternion::Euler(-90, 0, 0));
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::down) == Quaternion::Euler(90, 0, 0));
    // Forward and up coincide here, so up cannot settle the roll; forward is already +Z, and the
    // shortest turn is none.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3(0, 0, 2), Vector3(0, 0, 1)) == Quaternion::identity);
}

// Input lengths do not matter, as the pair (2, 0, 0) and (5, 0, 0) shows. For opposite vectors
// many axes give a half turn, so the test asks only for the right end direction and an angle of
// 180.
TEST(Quaternion, FromToRotationIsShortest) {
    struct Case { Vector3 from, to; float angle; };
    const Case cases[] = {
        {Vector3::forward, Vector3::right, 90}, {Vector3::up, Vector3(1, 1, 0), 45},
        {Vector3::forward, Vector3::back, 180}, {Vector3::right, Vector3::left, 180},
        {Vector3(2, 0, 0), Vector3(5, 0, 0), 0},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(q * c.from.Normalized() == c.to.Normalized());
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), c.angle, 1e-2f);
    }
}

TEST(Quaternion, AngleAxisInverseAndComposition) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up);
    EXPECT_TRUE(yaw == Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Quaternion::Inverse(yaw) * yaw == Quaternion::identity);
    EXPECT_TRUE(Quaternion::Inverse(yaw) * Vector3::right == Vector3::forward);
    // a * b applies b first.
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // Pitch comes first and sends forward down, where the yaw about the vertical leaves it. With
    // the factors swapped, yaw sends forward to the right, and the pitch about that same axis
    // changes nothing.
    EXPECT_TRUE((yaw * pitch) * Vector3::forward == Vector3::down);
    EXPECT_TRUE((pitch * yaw) * Vector3::forward == Vector3::right);
    // Since the rightmost factor acts first, the product Y * X * Z turns about z, then x, then y.
    EXPECT_TRUE(Quaternion::Euler(10, 20, 30) ==
                Quaternion::Euler(0, 20, 0) * Quaternion::Euler(10, 0, 0) * Quaternion::Euler(0, 0, 30));
}

// A quaternion and its negation describe the same rotation, so equality must accept both, yet
// still tell apart rotations only one degree from each other.
TEST(Quaternion, EqualityTreatsNegatedAsSame) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(10, 20, 31)), 1.0f, 1e-2f);
}

TEST(Quaternion, SlerpLerpAndRotateTowards) {
    const Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0.5f) == Quaternion::Euler(0, 45, 0));
    // Slerp and Lerp clamp the fraction to 0 to 1, so 2 stops at the end. The unclamped form goes
    // on at the same rate: twice 90 degrees is 180.
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
    EXPECT_TRUE(Quaternion::Slerp(a, b, -1.0f) == a);
    EXPECT_TRUE(Quaternion::SlerpUnclamped(a, b, 2.0f) == Quaternion::Euler(0, 180, 0));
    EXPECT_TRUE(Quaternion::Lerp(a, b, 0.5f) == Quaternion::Euler(0, 45, 0));
    EXPECT_TRUE(Quaternion::Lerp(a, b, 3.0f) == b);
    // The shorter arc even when the second is stored negated.
    const Quaternion nb(-b.x, -b.y, -b.z, -b.w);
    // The dot product with the negated quaternion is negative. Blending without flipping a sign
    // would go the long way round, 270 degrees instead of 90.
    EXPECT_TRUE(Quaternion::Slerp(a, nb, 0.5f) == Quaternion::Euler(0, 45, 0));
    // The limit is in degrees: 30 of the 90 are covered here, while 200 exceeds what is left, so
    // the next line ends exactly on the target.
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 30) == Quaternion::Euler(0, 30, 0));
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 200) == b);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
