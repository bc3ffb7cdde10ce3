// Splines measured by arc length, the tube drawn along one up to a fraction and frozen
// when switched off, and the follower placed on one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/geometry/Spline.h"
#include "engine/geometry/SplineFollower.h"
#include "engine/geometry/Tube.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"

namespace engine::test {
namespace {

// GoogleTest builds a new fixture object for each test, so every test runs with a World of its
// own.
class SplineTest : public ::testing::Test {
protected:
    // Hands back a reference to the component, so a test can move points later and watch what
    // depends on the curve react.
    Spline& Curve(std::vector<Vector3> points) {
        Spline& spline = CreateGameObject("Curve").AddComponent<Spline>();
        spline.SetPoints(std::move(points));
        return spline;
    }
    // Steps the world by one sixtieth of a second. The tube tests need this before they read a
    // mesh, because they change fields and expect the result after the next frame.
    void Frame() { world.Frame(1.0f / 60.0f); }

    World world;
};

TEST_F(SplineTest, MeasuresByArcLengthNotByPoints) {
    // Uneven spacing on a line: halfway along is at 1.5, though that lies in the second span.
    Spline& line = Curve({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    EXPECT_NEAR(line.Length(), 3.0, 1e-4);
    // The total length is 3, so fraction 0.5 means 1.5 units along. Counting by points instead
    // would land on the middle point, at x = 1.
    EXPECT_NEAR(line.Evaluate(0.5).x, 1.5f, 2e-3f);
    EXPECT_NEAR(line.Evaluate(0.0).x, 0.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.0).x, 3.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(2.0).x, 3.0f, 1e-6f) << "fractions are clamped";
    // For a unit direction the dot product with a unit axis is 1 only when both point the same
    // way, so one number checks the whole heading.
    EXPECT_NEAR(Vector3::Dot(line.Direction(0.3), Vector3::right), 1.0f, 1e-4f);

    // Through points on a circle the curve stays close to the circle's arc.
    std::vector<Vector3> arc;
    // Nine points, 11.25 degrees apart, cover a quarter of the unit circle.
    for (int i = 0; i <= 8; ++i) {
        const float a = Mathf::PI * 0.5f * float(i) / 8.0f;
        arc.push_back({std::cos(a), 0, std::sin(a)});
    }
    // A quarter of the unit circle is about 1.5708 long. Straight chords between the nine points
    // add up to about 1.5683, which misses by more than the tolerance of 0.002, so the length has
    // to come from a curve that bulges between its points.
    EXPECT_NEAR(Curve(arc).Length(), Mathf::PI * 0.5, 2e-3);
}

TEST_F(SplineTest, PointsAreReadAndWrittenOneByOne) {
    Spline& line = Curve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // Taken before the write, since the check is only that the version grows, not by how much.
    const auto version = line.Version();
    line.SetPointPosition(2, {4, 0, 0});
    EXPECT_EQ(line.GetPointPosition(2), Vector3(4, 0, 0));
    EXPECT_GT(line.Version(), version);
    EXPECT_NEAR(line.Length(), 4.0, 1e-3) << "the length follows the moved point";
    line.SetPointPosition(7, {9, 9, 9});
    EXPECT_EQ(line.PointCount(), 3) << "an index past the end writes nothing";
    // Reading with a negative index yields the zero vector.
    EXPECT_EQ(line.GetPointPosition(-1), Vector3::zero);
}

// One tube and one filter are carried through all the steps, so each step starts from the state
// the previous one left, and the build counts depend on this order.
TEST_F(SplineTest, TubeIsDrawnUpToTheClipFractionAndStopsWhenSwitchedOff) {
    Spline& line = Curve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    GameObject& thread = CreateGameObject("Thread");
    MeshFilter& filter = thread.AddComponent<MeshFilter>();
    TubeGenerator& tube = thread.AddComponent<TubeGenerator>();
    tube.spline = &line;
    tube.radius = 0.05f;

    struct Case {
        double clip;
        float reach;  // how far along X the mesh ends (the cap adds nothing beyond the end)
    };
    // The curve is 2 long, so the end of the mesh is the clip fraction times 2: clip 0.25 ends at
    // x = 0.5.
    for (const Case& c : {Case{1.0, 2.0f}, Case{0.5, 1.0f}, Case{0.25, 0.5f}}) {
        tube.clipTo = c.clip;
        Frame();
        // The generator is expected to have put a mesh into the filter on the same object during
        // the frame. The assertion ends the test here rather than let the next line dereference an
        // empty one.
        ASSERT_TRUE(filter.sharedMesh());
        const Bounds bounds = filter.sharedMesh()->GetBounds();
        EXPECT_NEAR(bounds.Max().x, c.reach, 2e-3f) << "clip " << c.clip;
        EXPECT_NEAR(bounds.Min().x, 0.0f, 1e-4f);
        // The line runs along X, so the cross-section lies in the YZ plane and its highest point
        // is the radius above the axis.
        EXPECT_NEAR(bounds.Max().y, 0.05f, 1e-4f) << "the radius";
    }
    // With nothing to draw the filter still holds a mesh, only with no vertices, so readers of the
    // mesh need no special case at fraction 0.
    tube.clipTo = 0.0;
    Frame();
    EXPECT_EQ(filter.sharedMesh()->VertexCount(), 0) << "nothing drawn yet";

    tube.clipTo = 1.0;
    Frame();
    // Read after the frame that picks up the new clip fraction, so that rebuild is already in the
    // baseline.
    const int builds = tube.Builds();
    Frame();
    EXPECT_EQ(tube.Builds(), builds) << "nothing changed, nothing rebuilt";
    line.SetPointPosition(2, {3, 0, 0});
    Frame();
    // One moved point costs exactly one rebuild on the next frame.
    EXPECT_EQ(tube.Builds(), builds + 1);
    EXPECT_NEAR(filter.sharedMesh()->GetBounds().Max().x, 3.0f, 2e-3f);

    tube.autoUpdate = false;  // baked
    // Noted before the point and the clip fraction change, so that a rebuild caused by either of
    // them would show.
    const auto version = filter.sharedMesh()->Version();
    line.SetPointPosition(2, {5, 0, 0});
    tube.clipTo = 0.5;
    Frame();
    // Still the one rebuild from the step before: neither the moved point nor the new clip
    // fraction triggered another.
    EXPECT_EQ(tube.Builds(), builds + 1);
    EXPECT_EQ(filter.sharedMesh()->Version(), version) << "a baked tube's mesh no longer changes";
}

TEST_F(SplineTest, TubeMeshLivesInItsObjectsFrame) {
    Spline& line = Curve({{0, 0, 0}, {1, 0, 0}});
    GameObject& thread = CreateGameObject("Thread");
    thread.transform().SetPosition({10, 0, 0});
    MeshFilter& filter = thread.AddComponent<MeshFilter>();
    TubeGenerator& tube = thread.AddComponent<TubeGenerator>();
    tube.spline = &line;
    Frame();
    // The curve starts at world x = 0 and the object stands at x = 10, so in the object's own
    // frame the mesh starts at 0 - 10 = -10. Without that conversion the tube would be drawn 10
    // units away from its curve.
    EXPECT_NEAR(filter.sharedMesh()->GetBounds().Min().x, -10.0f, 1e-4f);
}

TEST_F(SplineTest, FollowerSitsAtItsFractionAndTakesANewSpline) {
    Spline& first = Curve({{0, 0, 0}, {0, 0, 2}});
    Spline& second = Curve({{0, 1, 0}, {4, 1, 0}});
    GameObject& needle = CreateGameObject("Needle");
    SplineFollower& follower = needle.AddComponent<SplineFollower>();
    follower.SetSpline(&first);
    follower.SetStartPosition(0.25);
    // No frame has run yet, so setting the start position must place the object at once. The curve
    // is 2 long, and a quarter of it is z = 0.5.
    EXPECT_NEAR(needle.transform().Position().z, 0.5f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(needle.transform().Forward(), Vector3::forward), 1.0f, 1e-4f);

    follower.SetSpline(&second);
    // A quarter of the new length 4 gives x = 1. The fraction is kept, not the distance of 0.5
    // travelled on the old spline.
    EXPECT_NEAR(needle.transform().Position().x, 1.0f, 1e-3f) << "the same fraction of the new spline";
    EXPECT_NEAR(needle.transform().Position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(needle.transform().Forward(), Vector3::right), 1.0f, 1e-4f);

    // The moved end makes the curve 8 long, so the same quarter lies at x = 2. Unlike the setters
    // above, this change is looked for only after a frame.
    second.SetPointPosition(1, {8, 1, 0});
    Frame();
    EXPECT_NEAR(needle.transform().Position().x, 2.0f, 1e-3f) << "it follows points that move";
}

}  // namespace
}  // namespace engine::test
