/*
 * Checks the tween shortcuts that move, rotate, scale, punch and jump a Transform. Each test
 * creates a tween on the box t, or on another object in the same world, advances the shared tween
 * manager by hand and compares the transform with a worked-out pose. Linear easing is set where
 * simple fractions are wanted; the jump cases keep the default curve, and the punch must ignore
 * whatever ease it is given.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class TransformTweens : public ::testing::Test {
protected:
    void SetUp() override { Tweens::KillAll(); }
    // Runs before the members are destroyed, so no tween is left pointing at a transform whose
    // world has gone.
    void TearDown() override { Tweens::KillAll(); }

    World world;
    // Must stay declared after world, because members are initialised in order and this one is
    // created from it.
    Transform& t = world.CreateGameObject("Box").transform();
};

// A failure is reported at a line in this helper, not at the caller's, so look at the printed
// expressions and the test name.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTweens, MoveAndLocalMove) {
    Transform& parent = world.CreateGameObject("Parent").transform();
    parent.SetPosition({10, 0, 0});
    // The box takes its place under the parent at world x = 10, which is why the halfway point to
    // 12 is 11.
    t.SetParent(Ref<Transform>(&parent), false);
    DOMove(t, {12, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::Update(0.5f);
    ExpectNear(t.Position(), {11, 2, 0});
    Tweens::Update(0.5f);
    EXPECT_EQ(t.Position(), Vector3(12, 4, 0));

    DOLocalMove(t, {0, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::Update(1.0f);
    EXPECT_EQ(t.Position(), Vector3(10, 0, 0));
}

TEST_F(TransformTweens, SingleAxisMoveWritesOnlyItsAxis) {
    DOMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    for (int frame = 1; frame <= 4; ++frame) {
        // x is written back unchanged while y and z get new values, so a tween that wrote the
        // whole position would undo them. x itself grows by 1 in each quarter second.
        t.SetPosition({t.Position().x, static_cast<float>(frame), 7});  // someone else moves y and z
        Tweens::Update(0.25f);
        EXPECT_EQ(t.Position(), Vector3(static_cast<float>(frame), static_cast<float>(frame), 7));
    }
    // y was left at 4 by the last frame above, so the yoyo runs 4, 0, 4 while x and z stay put.
    DOLocalMoveY(t, 0.0f, 0.25f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    Tweens::Update(0.25f);
    EXPECT_EQ(t.LocalPosition(), Vector3(4, 0, 7));
    Tweens::Update(0.25f);
    EXPECT_EQ(t.LocalPosition(), Vector3(4, 4, 7));  // down, then back to where it was
}

TEST_F(TransformTweens, RotateShortestOrFullPath) {
    struct Case { Vector3 start, end; RotateMode mode; Vector3 atHalf; };
    // From 350 to 10, Fast takes the short 20 degrees through 360 and is at 0 halfway, while
    // FastBeyond360 runs down the full 340 degrees and is at 180. In the same way, a target of 360
    // is a whole turn for FastBeyond360 and no movement at all for Fast.
    const Case cases[] = {
        {{0, 350, 0}, {0, 10, 0}, RotateMode::Fast, {0, 0, 0}},
        {{0, 350, 0}, {0, 10, 0}, RotateMode::FastBeyond360, {0, 180, 0}},
        {{-41.752f, 0, 0}, {0, 0, 0}, RotateMode::Fast, {-20.876f, 0, 0}},
        {{0, 0, 0}, {0, 0, 360}, RotateMode::FastBeyond360, {0, 0, 180}},
        {{0, 0, 0}, {0, 0, 360}, RotateMode::Fast, {0, 0, 0}},
        {{0, 0, 0}, {-70, 0, 0}, RotateMode::FastBeyond360, {-35, 0, 0}},
        {{10, 20, 30}, {10, 200, 30}, RotateMode::Fast, {10, 110, 30}},
    };
    for (const Case& c : cases) {
        Tweens::KillAll();
        t.SetEulerAngles(c.start);
        DORotate(t, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        Tweens::Update(0.5f);
        // Compared as rotations, since different angles such as 0 and 360 describe the same
        // orientation.
        EXPECT_TRUE(t.Rotation() == Quaternion::Euler(c.atHalf))
            << "to " << c.end.y << "," << c.end.z << " half " << c.atHalf.x << "," << c.atHalf.y << "," << c.atHalf.z;
        Tweens::Update(0.5f);
        EXPECT_TRUE(t.Rotation() == Quaternion::Euler(c.end));
    }
}

TEST_F(TransformTweens, WholeTurnsBeyond360AreVisibleOnTheWay) {
    DOLocalRotate(t, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // The last quarter reaches 360 degrees, the same orientation as 0. The other three show that
    // the turn really took place.
    const float quarterTurns[] = {90, 180, 270, 0};
    for (float z : quarterTurns) {
        Tweens::Update(0.25f);
        EXPECT_TRUE(t.LocalRotation() == Quaternion::Euler(0, 0, z)) << z;
    }
}

TEST_F(TransformTweens, RotateQuaternionAndScale) {
    DORotateQuaternion(t, Quaternion::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear);
    DOScale(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Update(0.5f);
    EXPECT_TRUE(t.Rotation() == Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));
    // The first scale tween has 0.5 s left, so both end in the same update. It writes 3 on every
    // axis, and the later tween is applied after it and wins.
    DOScale(t, Vector3(1, 2, 3), 0.5f).SetEase(Ease::Linear);
    Tweens::Update(0.5f);
    EXPECT_EQ(t.LocalScale(), Vector3(1, 2, 3));
}

// Punch P = (1, 2, 0), D = 0.4, vibrato 10: N = 4 segments lasting 1:2:3:4 tenths of D,
// ending at 0.04, 0.12, 0.24 and 0.4 s on S + P, S - e·P·3/4, S + P/2 and S.
TEST_F(TransformTweens, PunchHitsItsSegmentEndsAndEndsOnTheStart) {
    struct Case { float elasticity; Vector3 ends[4]; };
    const Vector3 s(1, 1, 1), p(1, 2, 0);
    // Elasticity scales only the swing to the far side: 0.75 * 0.5 = 0.375, and at 0 that segment
    // just returns to s. The swings on the punch side keep their size.
    const Case cases[] = {
        {1.0f, {s + p, s - p * 0.75f, s + p * 0.5f, s}},
        {0.5f, {s + p, s - p * 0.375f, s + p * 0.5f, s}},
        {0.0f, {s + p, s, s + p * 0.5f, s}},
    };
    for (const Case& c : cases) {
        Tweens::KillAll();
        t.SetLocalScale(s);
        DOPunchScale(t, p, 0.4f, 10, c.elasticity).SetEase(Ease::InBack);  // segments ignore the ease
        const float segmentEnds[] = {0.04f, 0.12f, 0.24f, 0.4f};
        float now = 0.0f;
        for (int k = 0; k < 4; ++k) {
            if (k == 1) {  // half-way through segment 1: OutQuad(0.5) = 0.75 of the way
                Tweens::Update(0.08f - now);
                now = 0.08f;
                ExpectNear(t.LocalScale(), Vector3::LerpUnclamped(c.ends[0], c.ends[1], 0.75f));
            }
            Tweens::Update(segmentEnds[k] - now);
            now = segmentEnds[k];
            ExpectNear(t.LocalScale(), c.ends[k]);
        }
        // The loop above allows a small tolerance, but the final scale must equal the start
        // exactly, or repeated punches would slowly change the object's size.
        EXPECT_EQ(t.LocalScale().x, s.x);
        EXPECT_EQ(t.LocalScale().y, s.y);
        EXPECT_EQ(t.LocalScale().z, s.z);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TransformTweens, ShortPunchHasTwoSegments) {
    // vibrato 10 over 0.25 s: floor(2.5) = 2 segments, 1/3 and 2/3 of the time.
    t.SetLocalPosition({0, 0, 0});
    DOPunchPosition(t, {0, 1, 0}, 0.25f);
    Tweens::Update(0.25f / 3.0f);
    ExpectNear(t.LocalPosition(), {0, 1, 0});
    // The second segment falls from 1 to 0 with OutQuad, so half its time covers 0.75 of the way
    // and leaves 0.25.
    Tweens::Update(0.25f / 3.0f);  // half of segment 2
    ExpectNear(t.LocalPosition(), {0, 0.25f, 0});
    Tweens::Update(0.25f / 3.0f);
    EXPECT_EQ(t.LocalPosition(), Vector3::zero);
}

TEST_F(TransformTweens, JumpHopsAndLandsExactly) {
    struct Case { int jumps; float at; Vector3 expected; };
    // S = 0, E = (4, 2, 0), power 1, T = 1, default ease: w = OutQuad(u).
    const Case cases[] = {
        {1, 0.25f, {1.75f, 0.984375f + 2 * 0.68359375f, 0}},  // w = 0.4375: rising, q = 0.875
        {1, 0.5f, {3.0f, 0.75f + 2 * 0.9375f, 0}},            // w = 0.75: falling, q = 0.5
        {2, 0.5f, {3.0f, 1.0f + 2 * 0.9375f, 0}},             // w = 0.75: top of the second hop
    };
    for (const Case& c : cases) {
        Tweens::KillAll();
        t.SetPosition(Vector3::zero);
        DOJump(t, {4, 2, 0}, 1.0f, c.jumps, 1.0f);
        Tweens::Update(c.at);
        ExpectNear(t.Position(), c.expected);
        Tweens::Update(1.0f - c.at);
        // Landing is checked without tolerance, so neither the hop nor rounding may leave a
        // remainder.
        EXPECT_EQ(t.Position().x, 4.0f);
        EXPECT_EQ(t.Position().y, 2.0f);
        EXPECT_EQ(t.Position().z, 0.0f);
    }
}

TEST_F(TransformTweens, RelativeJumpLandsOffsetFromTheStart) {
    t.SetLocalPosition({1, 0, 0});
    // The jump lasts 0.5 s and its target is an offset: (1, 0, 0) plus 2 forward gives (1, 0, 2),
    // with the hop back at height 0.
    DOLocalJump(t, Vector3::forward * 2.0f, 1.0f, 1, 0.5f).SetRelative();
    Tweens::Update(0.5f);
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 0, 2));
}

TEST_F(TransformTweens, DOKillStopsWithoutCompleting) {
    bool completed = false;
    DOMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    DOScale(t, 2.0f, 1.0f);
    Tweens::Update(0.5f);
    // Both the move and the scale are found through the transform, hence 2. The position then
    // stays at 5, where the move was at half time.
    EXPECT_EQ(DOKill(t), 2);
    Tweens::Update(1.0f);
    EXPECT_FALSE(completed);
    ExpectNear(t.Position(), {5, 0, 0});
}

TEST_F(TransformTweens, ADestroyedTransformEndsItsTweensSilently) {
    GameObject& doomed = world.CreateGameObject("Doomed");
    bool completed = false;
    DOMove(doomed.transform(), {10, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Tweens::Update(0.5f);
    world.Destroy(doomed);
    // A world frame runs between Destroy and the next tween update. The tween has then had 1.5 s,
    // more than its full length, yet it must vanish without calling OnComplete.
    world.Frame(1.0f / 60.0f);
    Tweens::Update(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
