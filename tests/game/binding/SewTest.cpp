// Sewing: one stitch a second of holding, the jump from 85 % from the second stitch on,
// automatic from 80 %, the tightening wave once, and the frozen stitches at the end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/geometry/Spline.h"
#include "engine/geometry/SplineFollower.h"
#include "engine/geometry/Tube.h"
#include "game/tools/binding/NeedleController.h"
#include "game/tools/binding/PointGenerator.h"
#include "tests/game/binding/BindingFixture.h"

namespace bindery::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Drives a NeedleController through queued pointer input and checks how holding, lifting and
// winning change a row of five stitches. The fixture builds each stitch as a spline, a tube and a
// PointGenerator, and lists them in sewing order on the needle. Holding raises needle->current,
// which counts stitches, and each tube's clipTo shows how far its thread is drawn. When the run
// ends, a tightening wave moves the spline points, then the row is parented to the notebook and
// the thread meshes stop updating. The tests compare against point positions copied before the
// wave, so these must be read first.
constexpr Vector2 kDesk{540, 1400};

class SewTest : public BindingFixture {
protected:
    // The group is inactive while it is being wired and is switched on last, so the needle first
    // becomes active with its stitches, follower and hint already assigned.
    SewTest() {
        Notebook({0, 0, 0});
        engine::GameObject& group = engine::CreateGameObject("Sewing");
        group.SetActive(false);
        row = &engine::CreateGameObject("Stitches", engine::Ref<engine::Transform>(group.transform()));
        needle = &group.AddComponent<NeedleController>();
        for (int i = 0; i < kStitches; ++i) {
            engine::GameObject& stitch = engine::CreateGameObject("Stitch", engine::Ref<engine::Transform>(row->transform()));
            // The stitches lie 0.4 apart along z and centred on zero: -0.8, -0.4, 0, 0.4 and 0.8
            // for i = 0 to 4.
            stitch.transform().SetPosition({-0.5f, 0.2f, -0.8f + 0.4f * float(i)});
            engine::Spline& path = stitch.AddComponent<engine::Spline>();
            stitch.AddComponent<engine::MeshFilter>();
            engine::TubeGenerator& tube = stitch.AddComponent<engine::TubeGenerator>();
            tube.spline = &path;
            // The tube starts with nothing drawn; sewing raises clipTo towards 1.
            tube.clipTo = 0.0;
            PointGenerator& point = stitch.AddComponent<PointGenerator>();
            point.tubeGenerator = &tube;
            point.x = -0.3f;
            point.y = 0.3f;
            point.z = 0.1f;
            // The end flags decide which outer points the wave may move: point 0 on the first
            // stitch and point 3 on the last. Init comes after the tube, offsets and flags are
            // set.
            point.isFirstPoint = i == 0;
            point.isLastPoint = i == kStitches - 1;
            point.Init();
            stitches.push_back(&point);
            // The same order is kept in both lists, so stitches[i] is the needle's stitch i.
            needle->pointGenerators.push_back(&point);
        }
        engine::GameObject& tip = engine::CreateGameObject("Needle", engine::Ref<engine::Transform>(group.transform()));
        needle->follower = &tip.AddComponent<engine::SplineFollower>();
        hint = &engine::CreateGameObject("Hint");
        needle->tutorial = hint;
        group.SetActive(true);
    }
    // Queues a press and never lifts, so a second Hold without Lift carries on the same touch.
    void Hold(float seconds) {
        engine::Input::QueuePointer(engine::Input::PointerAction::Down, kDesk);
        Seconds(seconds);
    }
    void Lift() { Up(kDesk); }

    static constexpr int kStitches = 5;
    NeedleController* needle = nullptr;
    engine::GameObject* row = nullptr;
    engine::GameObject* hint = nullptr;
    std::vector<PointGenerator*> stitches;
};

// The first stitch takes a full second and the next three jump on at 85 %, so current reaches 4
// after 1 + 3 x 0.85 = 3.55 s. The two holds end at 3.45 s and 3.60 s, one on each side of that
// moment. Four of five stitches is also the 80 % at which sewing goes on by itself.
TEST_F(SewTest, FiveStitchesNeedAbout3Point55SecondsOfHolding) {
    Hold(3.45f);
    EXPECT_LT(needle->current, 4.0f);
    EXPECT_TRUE(hint->activeSelf());
    Hold(0.15f);
    EXPECT_GE(needle->current, 4.0f) << "1 s for the first stitch, then about 0.85 s for each of the next three";
    Lift();
    EXPECT_FALSE(hint->activeSelf()) << "from 80 % on its own";
    EXPECT_GT(stitches[0]->tubeGenerator->clipTo, 0.95) << "the first stitch is drawn to its end";
    for (int i = 1; i < 4; ++i) {
        EXPECT_GT(stitches[std::size_t(i)]->tubeGenerator->clipTo, 0.85) << "stitch " << i << " left just past 85 %";
        // The upper bound shows that the needle left at the jump: the 0.03 above 0.85 leaves room
        // for the last frame's step, and a stitch sewn to its end would fail.
        EXPECT_LT(stitches[std::size_t(i)]->tubeGenerator->clipTo, 0.88);
    }
}

// Both holds stay inside the first stitch, which advances by one a second without a jump: 0.5 +
// 0.25 = 0.75, still below 0.85. That is why the gain can be compared directly with the time held.
TEST_F(SewTest, LiftingAtHalfWayStopsTheNeedleAndHoldingGoesOn) {
    Hold(0.5f);
    Lift();
    const float at = needle->current;
    const Vector3 tip = needle->follower->transform().Position();
    Seconds(1.0f);
    // Compared exactly, because a lifted finger must leave no drift at all, however small.
    EXPECT_EQ(needle->current, at);
    EXPECT_EQ(needle->follower->transform().Position(), tip);
    Hold(0.25f);
    EXPECT_NEAR(needle->current, at + 0.25f, 0.02f);
}

TEST_F(SewTest, LiftingPastEightyOpensTheOfferOnceAndTheRunEndsByItselfTightenedAndFrozen) {
    engine::GameObject& offer = engine::CreateGameObject("Spark UI");
    offer.SetActive(false);
    game->sparkUI = &offer;
    // Four points per stitch go into one flat list, so point p of stitch i is found at i * 4 + p.
    std::vector<Vector3> before;
    for (PointGenerator* stitch : stitches)
        for (int p = 0; p < 4; ++p) before.push_back(stitch->Computer()->GetPointPosition(p));

    // 3.7 s is past the 3.55 s needed for 80 %, so this lift falls in the automatic part.
    Hold(3.7f);
    Lift();
    EXPECT_TRUE(offer.activeSelf()) << "the offer opens at the lift";
    // Hidden again by hand so that a second opening would show up in the check at the end.
    offer.SetActive(false);
    // The rest runs on its own: the needle reaches the end, then the wave starts.
    Seconds(1.0f);
    ASSERT_TRUE(needle->isDone);
    EXPECT_TRUE(needle->ani);
    for (PointGenerator* stitch : stitches) EXPECT_TRUE(stitch->ani) << "every stitch tightens, once";

    // Let the wave run and end.
    Seconds(0.25f * kStitches + 0.5f);
    for (int i = 0; i < kStitches; ++i) {
        const engine::Spline& path = *stitches[std::size_t(i)]->Computer();
        const Vector3* was = &before[std::size_t(i) * 4];
        EXPECT_EQ(path.GetPointPosition(1), was[1] - PointGenerator::PullFirst) << "stitch " << i;
        EXPECT_EQ(path.GetPointPosition(2), was[2] - PointGenerator::PullSecond) << "stitch " << i;
        // The comparison is itself the value tested: for i = 0 it must be false, meaning the point
        // moved, and for the others true.
        EXPECT_EQ(path.GetPointPosition(0) == was[0], i != 0) << "only the first stitch moves point 0";
        EXPECT_EQ(path.GetPointPosition(3) == was[3], i != kStitches - 1) << "only the last moves point 3";
    }
    EXPECT_EQ(row->transform().Parent().Get(), &game->noteBook->transform()) << "the stitches go with the notebook";
    EXPECT_FALSE(game->canShowSpark) << "the offer was opened already";
    EXPECT_FALSE(offer.activeSelf());

    // Frozen: moving a point no longer changes the thread.
    const auto mesh = stitches[2]->tubeGenerator->GetComponent<engine::MeshFilter>()->sharedMesh();
    const auto version = mesh->Version();
    stitches[2]->Computer()->SetPointPosition(1, {9, 9, 9});
    Frames(2);
    EXPECT_EQ(mesh->Version(), version);
}

// The win arrives while the needle is still on its way, so the end state must be reached within
// the call itself: no frame runs between Invoke and the checks. Even the stitch the needle had not
// finished must be drawn, tightened and baked.
TEST_F(SewTest, AWinBeforeTheRunEndsPullsEveryStitchTightAndTakesThemAlong) {
    std::vector<Vector3> before;
    // Only point 1 is kept here, so the index is the stitch number and not i * 4.
    for (PointGenerator* stitch : stitches) before.push_back(stitch->Computer()->GetPointPosition(1));
    Hold(3.7f);
    Lift();
    game->onPreWin.Invoke();  // the sparkle offer answered at once
    for (int i = 0; i < kStitches; ++i) {
        EXPECT_EQ(stitches[std::size_t(i)]->Computer()->GetPointPosition(1), before[std::size_t(i)] - PointGenerator::PullFirst);
        EXPECT_FALSE(stitches[std::size_t(i)]->tubeGenerator->autoUpdate) << "baked";
        EXPECT_GT(stitches[std::size_t(i)]->tubeGenerator->clipTo, 0.85) << "drawn";
    }
    EXPECT_EQ(row->transform().Parent().Get(), &game->noteBook->transform());
    Seconds(3.0f);  // the scheduled finish finds nothing left to do
    EXPECT_EQ(row->transform().Parent().Get(), &game->noteBook->transform());
}

// The finger stays down for the whole run, so the wave also starts without a lift. Stitch 2 is due
// at 2 x 0.25 = 0.5 s; the test looks one frame before that and again after three more frames.
TEST_F(SewTest, StitchIStartsTighteningAfterIQuarterSeconds) {
    engine::Input::QueuePointer(engine::Input::PointerAction::Down, kDesk);
    // Stepping frame by frame pins the start of the wave to one frame. The limit of 400 ends the
    // loop if the wave never comes, and the assertion below then reports it.
    for (int i = 0; i < 400 && !needle->ani; ++i) Frames(1);  // the frame the wave starts
    ASSERT_TRUE(needle->ani);
    const Vector3 first = stitches[0]->Computer()->GetPointPosition(1);
    const Vector3 third = stitches[2]->Computer()->GetPointPosition(1);
    Seconds(0.5f - kFrame);
    EXPECT_NE(stitches[0]->Computer()->GetPointPosition(1), first) << "stitch 0 is moving at once";
    EXPECT_EQ(stitches[2]->Computer()->GetPointPosition(1), third) << "stitch 2 waits 0.5 s";
    Frames(3);
    EXPECT_NE(stitches[2]->Computer()->GetPointPosition(1), third);
}

}  // namespace
}  // namespace bindery::test
