// The plane slicer on a table of meshes and planes: what a slice must keep whatever
// the shape — both pieces closed and wound outwards, the volume shared out exactly,
// the cut faces in their own sub-mesh — and the interpolation on a cut edge.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/geometry/SliceCap.h"
#include "engine/geometry/Slicer.h"
#include "engine/render/MeshKit.h"
#include "tests/engine/geometry/SliceMeshes.h"

namespace engine {
namespace {

using Point = std::tuple<float, float, float>;
Point Key(const Vector3& p) { return {p.x, p.y, p.z}; }

// Signed volume by the divergence theorem: positive for a closed mesh wound outwards.
double Volume(const Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto indices = mesh.Triangles();
    double sum = 0.0;
    for (size_t k = 0; k + 2 < indices.size(); k += 3)
        sum += double(Vector3::Dot(v[indices[k]], Vector3::Cross(v[indices[k + 1]], v[indices[k + 2]])));
    return sum / 6.0;
}

// Every edge (by position) is used once in each direction: closed, and wound consistently.
::testing::AssertionResult Closed(const Mesh& mesh) {
    std::map<std::pair<Point, Point>, int> edges;
    const auto& v = mesh.Vertices();
    const auto indices = mesh.Triangles();
    for (size_t k = 0; k + 2 < indices.size(); k += 3)
        for (int e = 0; e < 3; ++e)
            ++edges[{Key(v[indices[k + e]]), Key(v[indices[k + (e + 1) % 3]])}];
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1)
            return ::testing::AssertionFailure() << "edge (" << std::get<0>(edge.first) << "," << std::get<1>(edge.first)
                                                 << "," << std::get<2>(edge.first) << ") -> (" << std::get<0>(edge.second)
                                                 << "," << std::get<1>(edge.second) << "," << std::get<2>(edge.second)
                                                 << ") used " << count << " times, its reverse "
                                                 << (back == edges.end() ? 0 : back->second);
    }
    return ::testing::AssertionSuccess();
}

struct Case {
    std::string name;
    std::function<Mesh()> mesh;
    Plane plane;
    bool sliced;
    double negativeVolume;  // < 0: not pinned, only the sum is
    int capLoops;           // separate outlines of the section (0: not pinned)
};

Mesh Cube() { return MeshKit::Box(); }

class SliceTable : public ::testing::TestWithParam<Case> {};

TEST_P(SliceTable, BothPiecesAreClosedAndShareTheVolume) {
    const Case& c = GetParam();
    const Mesh mesh = c.mesh();
    ASSERT_TRUE(Closed(mesh)) << "fixture";
    const double whole = Volume(mesh);
    const int capSub = mesh.SubMeshCount();

    const SlicedMesh result = Slice(mesh, c.plane, capSub);
    ASSERT_EQ(result.sliced, c.sliced);
    if (!c.sliced) {
        EXPECT_FALSE(result.negative);
        EXPECT_FALSE(result.positive);
        return;
    }
    for (const auto* piece : {result.negative.get(), result.positive.get()}) {
        ASSERT_TRUE(piece);
        EXPECT_TRUE(Closed(*piece));
        ASSERT_EQ(piece->SubMeshCount(), capSub + 1);
        EXPECT_FALSE(piece->GetTriangles(capSub).empty()) << "the section is capped";
        // Every vertex on its own side of the plane (within the tolerance).
        const float sign = piece == result.negative.get() ? -1.0f : 1.0f;
        for (const Vector3& p : piece->Vertices()) EXPECT_GE(sign * c.plane.GetDistanceToPoint(p), -1e-4f);
    }
    const double negative = Volume(*result.negative), positive = Volume(*result.positive);
    EXPECT_GT(negative, 0.0);
    EXPECT_GT(positive, 0.0);
    EXPECT_NEAR(negative + positive, whole, 1e-4);
    if (c.negativeVolume >= 0.0) {
        EXPECT_NEAR(negative, c.negativeVolume, 1e-4);
    }

    if (c.capLoops > 0) {
        // Cap triangles joined through shared corners: count the separate patches.
        const auto& cap = result.positive->GetTriangles(capSub);
        std::vector<int> group(result.positive->VertexCount());
        for (size_t i = 0; i < group.size(); ++i) group[i] = int(i);
        std::function<int(int)> find = [&](int x) { return group[size_t(x)] == x ? x : group[size_t(x)] = find(group[size_t(x)]); };
        for (size_t k = 0; k + 2 < cap.size(); k += 3)
            for (int e = 1; e < 3; ++e) group[size_t(find(int(cap[k + e])))] = find(int(cap[k]));
        std::map<int, int> patches;
        for (std::uint32_t i : cap) patches[find(int(i))] = 1;
        EXPECT_EQ(int(patches.size()), c.capLoops);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slicer, SliceTable,
    ::testing::Values(
        Case{"CubeThroughTheMiddle", Cube, Plane(Vector3::up, Vector3(0, 0.2f, 0)), true, 0.7, 1},
        Case{"CubeAtAnAngle", Cube, Plane(Vector3(0.3f, 1.0f, -0.2f), Vector3(0.1f, 0.05f, 0)), true, -1, 1},
        // x + y + z = 0.5 meets three corners and takes off the fourth's tetrahedron.
        Case{"CubeThroughThreeCorners", Cube, Plane(Vector3(1, 1, 1), Vector3(0.5f, 0.5f, -0.5f)), true,
             5.0 / 6.0, 1},
        // x = z runs through two opposite edges: two equal wedges.
        Case{"CubeAlongADiagonal", Cube, Plane(Vector3(1, 0, -1), Vector3::zero), true, 0.5, 1},
        Case{"CubeTouchedAtOneCorner", Cube, Plane(Vector3(1, 2, 3), Vector3(0.5f, 0.5f, 0.5f)), false, 0, 0},
        Case{"CubeMissed", Cube, Plane(Vector3::up, Vector3(0, 2, 0)), false, 0, 0},
        Case{"CubeAlongAFace", Cube, Plane(Vector3::up, Vector3(0, 0.5f, 0)), false, 0, 0},
        Case{"GridSheetAcrossManyCells", [] { return test::GridSheet(1.4f, 2.0f, 0.02f, 8); },
             Plane(Vector3::right, Vector3(-0.61f, 0, 0)), true, 0.09 * 2.0 * 0.02, 1},
        Case{"GridSheetThroughAGridLine", [] { return test::GridSheet(1.6f, 2.0f, 0.02f, 8); },
             Plane(Vector3::right, Vector3(-0.6f, 0, 0)), true, 0.2 * 2.0 * 0.02, 1},
        // Across both prongs of the notch: two separate outlines.
        Case{"NotchedSheetAcrossItsProngs", test::NotchedSheet, Plane(Vector3::forward, Vector3(0, 0, 1.5f)), true,
             4.0 * 0.2, 2},
        // Flat through the thickness: the section is the notched (non-convex) outline.
        Case{"NotchedSheetFlatThrough", test::NotchedSheet, Plane(Vector3::up, Vector3(0, 0.03f, 0)), true, 5.0 * 0.13,
             1},
        // Along the face at the bottom of the notch: that face stays with the base.
        Case{"NotchedSheetAlongTheNotchFace", test::NotchedSheet, Plane(Vector3::forward, Vector3(0, 0, 1)), true,
             3.0 * 0.2, 2}),
    [](const auto& info) { return info.param.name; });

TEST(Slicer, CutEdgesInterpolateUvAndNormalsAndCapsAreFlatWithPlanarUv) {
    const Mesh cube = MeshKit::Box();  // per face: the -Z face has u = x + 0.5, v = y + 0.5
    const SlicedMesh result = Slice(cube, Plane(Vector3::up, Vector3(0, 0.2f, 0)), 1);
    ASSERT_TRUE(result.sliced);
    for (const Mesh* piece : {result.negative.get(), result.positive.get()}) {
        int onCutEdge = 0;
        const auto& v = piece->Vertices();
        for (std::uint32_t i : piece->GetTriangles(0)) {
            if (std::abs(v[i].y - 0.2f) > 1e-6f || piece->Normals()[i].z > -0.99f) continue;
            ++onCutEdge;
            EXPECT_NEAR(piece->Uv()[i].x, v[i].x + 0.5f, 1e-5f);
            EXPECT_NEAR(piece->Uv()[i].y, 0.7f, 1e-5f);
        }
        EXPECT_GT(onCutEdge, 0);
        const float facing = piece == result.negative.get() ? 1.0f : -1.0f;
        for (std::uint32_t i : piece->GetTriangles(1)) {
            EXPECT_NEAR(piece->Normals()[i].y, facing, 1e-6f);
            EXPECT_GE(piece->Uv()[i].x, -1e-5f);
            EXPECT_LE(piece->Uv()[i].x, 1.0f + 1e-5f);
            EXPECT_GE(piece->Uv()[i].y, -1e-5f);
            EXPECT_LE(piece->Uv()[i].y, 1.0f + 1e-5f);
        }
    }
}

TEST(Slicer, APieceCutAgainAddsToTheSameCapSubMesh) {
    const SlicedMesh first = Slice(test::GridSheet(1.4f, 2.0f, 0.02f, 6), Plane(Vector3::right, Vector3(-0.5f, 0, 0)), 1);
    ASSERT_TRUE(first.sliced);
    const SlicedMesh second = Slice(*first.positive, Plane(Vector3::forward, Vector3(0, 0, -0.8f)), 1);
    ASSERT_TRUE(second.sliced);
    EXPECT_EQ(second.positive->SubMeshCount(), 2);
    EXPECT_TRUE(Closed(*second.positive));
    EXPECT_NEAR(Volume(*second.positive), 1.2 * 1.8 * 0.02, 1e-4);
}

TEST(SliceCap, AnOutlineWithAHoleIsFilledAroundIt) {
    // A 4 x 4 square with a 2 x 2 hole: 12 units of area, none of it in the hole.
    const std::vector<Vector2> points{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 3}, {3, 3}, {3, 1}};
    const auto triangles = TriangulateLoops(points, {{0, 1, 2, 3}, {4, 5, 6, 7}});
    double area = 0.0;
    for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const Vector2 a = points[triangles[k]], b = points[triangles[k + 1]], c = points[triangles[k + 2]];
        const double twice = double((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        EXPECT_GE(twice, 0.0) << "anticlockwise";
        area += twice * 0.5;
        const Vector2 centre = (a + b + c) / 3.0f;
        EXPECT_FALSE(centre.x > 1 && centre.x < 3 && centre.y > 1 && centre.y < 3) << "inside the hole";
    }
    EXPECT_NEAR(area, 12.0, 1e-5);
}

}  // namespace
}  // namespace engine
