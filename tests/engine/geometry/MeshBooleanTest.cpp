// Mesh subtraction on a table of solids: a box minus a cylinder in every relation the
// punch can meet. The answer must stay closed, lose exactly the overlap, and keep the
// uv of the faces the clip never touched.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/geometry/MeshBoolean.h"
#include "engine/render/MeshKit.h"
#include "tests/engine/geometry/Solids.h"

namespace engine::test {
namespace {

constexpr int kSides = 24;
const Vector3 kBoxSize{2.0f, 1.0f, 2.0f};  // y from -0.5 to 0.5

// The cylinder's own cross-section, from its float corners (not the ideal circle).
double Section(const Mesh& cylinder, float height) { return Volume(cylinder) / height; }

struct Case {
    const char* name;
    float radius, height;
    Vector3 at;
    double overlapHeight;  // of the cylinder inside the box; the overlap is section x this
    bool touches = false;  // rests on the subject from outside
};

class SubtractTable : public ::testing::TestWithParam<Case> {};

TEST_P(SubtractTable, StaysClosedAndLosesExactlyTheOverlap) {
    const Case& c = GetParam();
    const Mesh box = MeshKit::Box(kBoxSize);
    const Mesh cylinder = MeshKit::Cylinder(c.radius, c.height, kSides);
    ASSERT_EQ(OpenEdges(box), 0);
    ASSERT_EQ(OpenEdges(cylinder), 0);

    const Mesh result = MeshBoolean::Subtract(box, Matrix4x4::identity, cylinder, Matrix4x4::Translate(c.at));

    EXPECT_EQ(OpenEdges(result), 0) << c.name;
    EXPECT_NEAR(Volume(result), Volume(box) - Section(cylinder, c.height) * c.overlapHeight, 1e-4) << c.name;
    ASSERT_EQ(result.SubMeshCount(), 2) << "the subject's one sub-mesh, then the walls";
    // A clip resting on the subject may leave a dent a few millionths deep (it is grown
    // that much so that flush faces open), so only the clear cases say where walls are.
    if (!c.touches) {
        EXPECT_EQ(result.GetTriangles(1).empty(), c.overlapHeight == 0.0) << c.name;
    }

    // Box faces lay uv out linearly per face; every vertex of the subject's faces must
    // still sit where that layout puts it, split or not.
    std::map<std::tuple<float, float, float, float, float, float>, Vector2> uvAt;
    for (std::size_t i = 0; i < box.Vertices().size(); ++i) {
        const Vector3 &p = box.Vertices()[i], &n = box.Normals()[i];
        uvAt[{p.x, p.y, p.z, n.x, n.y, n.z}] = box.Uv()[i];
    }
    const auto& subject = result.GetTriangles(0);
    for (std::uint32_t index : subject) {
        const Vector3 &p = result.Vertices()[index], &n = result.Normals()[index];
        const Vector2 uv = result.Uv()[index];
        auto original = uvAt.find({p.x, p.y, p.z, n.x, n.y, n.z});
        if (original != uvAt.end()) {
            EXPECT_EQ(uv, original->second) << c.name << ": a corner of the box keeps its uv exactly";
        } else if (n.y > 0.99f) {
            EXPECT_NEAR(uv.x, (p.x + 1.0f) * 0.5f, 1e-5) << c.name;  // top face: u = +X, v = +Z
            EXPECT_NEAR(uv.y, (p.z + 1.0f) * 0.5f, 1e-5) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BoxMinusCylinder, SubtractTable,
    ::testing::Values(Case{"through", 0.3f, 2.0f, {0.1f, 0.0f, -0.2f}, 1.0},
                      Case{"partly in from the top", 0.3f, 1.0f, {0.2f, 0.75f, 0.3f}, 0.25},
                      Case{"over the box's edge", 0.4f, 2.0f, {1.0f, 0.0f, 0.1f}, 0.5},
                      Case{"missing beside it", 0.3f, 2.0f, {1.6f, 0.0f, 0.0f}, 0.0},
                      Case{"fully inside: a cavity", 0.3f, 0.5f, {0.0f, 0.0f, 0.0f}, 0.5},
                      Case{"flush with the top face", 0.3f, 0.5f, {-0.4f, 0.25f, 0.1f}, 0.5},
                      Case{"flush with both faces", 0.3f, 1.0f, {0.0f, 0.0f, 0.0f}, 1.0},
                      Case{"standing on the top face", 0.3f, 0.5f, {0.0f, 0.75f, 0.0f}, 0.0, true}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(MeshBoolean, AMissLeavesTheSubjectAsItWas) {
    const Mesh box = MeshKit::Box(kBoxSize);
    const Mesh far = MeshBoolean::Subtract(box, Matrix4x4::identity, MeshKit::Cylinder(0.3f, 2.0f, kSides),
                                           Matrix4x4::Translate({5, 0, 0}));
    EXPECT_EQ(far.Vertices().size(), box.Vertices().size());
    EXPECT_EQ(far.GetTriangles(0), box.GetTriangles(0));
    EXPECT_EQ(far.Uv(), box.Uv());
    EXPECT_TRUE(far.GetTriangles(1).empty());
}

TEST(MeshBoolean, TakesBothMeshesWithTheirTransforms) {
    const Mesh box = MeshKit::Box(kBoxSize);
    const Mesh cylinder = MeshKit::Cylinder(0.3f, 2.0f, kSides);
    const Matrix4x4 place = Matrix4x4::TRS({3, 1, -2}, Quaternion::Euler(0, 30, 0), Vector3::one);
    // The same hole as through the box at the origin, moved with it: a world answer.
    const Mesh result = MeshBoolean::Subtract(box, place, cylinder, place * Matrix4x4::Translate({0.2f, 0, 0.1f}));
    EXPECT_EQ(OpenEdges(result), 0);
    EXPECT_NEAR(Volume(result), Volume(box) - Section(cylinder, 2.0f), 1e-4);
    EXPECT_NEAR(result.GetBounds().center.x, 3.0f, 0.2f);
}

// Ten punches in a row into the same mesh, each into the last answer: some overlap the
// hole before them, so the later cuts run through faces an earlier cut made.
TEST(MeshBoolean, TenPunchesInARowLeaveNoCracks) {
    const Mesh cylinder = MeshKit::Cylinder(0.08f, 2.0f, kSides);
    const double section = Section(cylinder, 2.0f);
    Mesh book = MeshKit::RoundedBox({1.4f, 0.04f, 2.0f}, 0.015f, 3, MeshKit::BoxUv::Unwrap);
    ASSERT_EQ(OpenEdges(book), 0);
    const double whole = Volume(book);
    for (int i = 0; i < 10; ++i) {
        const Vector3 at{-0.55f, 0.0f, -0.85f + 0.19f * float(i)};  // 0.19 apart: clear of each other
        book = MeshBoolean::Subtract(book, Matrix4x4::identity, cylinder, Matrix4x4::Translate(at), 1);
        ASSERT_EQ(OpenEdges(book), 0) << "after punch " << i + 1;
        EXPECT_NEAR(Volume(book), whole - section * 0.04 * (i + 1), 1e-5) << "after punch " << i + 1;
    }
    EXPECT_EQ(book.SubMeshCount(), 2) << "every punch's walls in the one wall sub-mesh asked for";

    // Overlapping punches: each cuts through the walls the one before it left.
    Mesh box = MeshKit::Box(kBoxSize);
    for (int i = 0; i < 10; ++i) {
        box = MeshBoolean::Subtract(box, Matrix4x4::identity, cylinder, Matrix4x4::Translate({-0.5f + 0.1f * float(i), 0, 0}), 1);
        ASSERT_EQ(OpenEdges(box), 0) << "after overlapping punch " << i + 1;
    }
    EXPECT_LT(Volume(box), Volume(MeshKit::Box(kBoxSize)) - section * 1.0);
}

}  // namespace
}  // namespace engine::test
