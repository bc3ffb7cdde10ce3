// The CPU mesh: validation of indices, derived normals and bounds, and the version
// counter that tells the device to upload again.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// A right triangle in the z = 0 plane. Seen from -Z, with x right and y up, the order (0,0),
// (0,1), (1,0) runs clockwise. It has no normals, uvs or colours until a test sets them.
Mesh Triangle() {
    Mesh mesh;
    mesh.name = "Tri";
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    return mesh;
}

TEST(Mesh, RejectsBadIndicesWithOneLineAndKeepsTheOldOnes) {
    logging::SetStderr(false);
    Mesh mesh = Triangle();
    const std::uint64_t version = mesh.Version();
    // Two ways to be wrong: index 3 with only vertices 0 to 2, and a count that is no multiple of
    // three.
    for (const std::vector<std::uint32_t>& bad : {std::vector<std::uint32_t>{0, 1, 3}, {0, 1}}) {
        LogCapture log;
        EXPECT_FALSE(mesh.SetTriangles(bad));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("Mesh 'Tri'"), std::string::npos);
    }
    EXPECT_EQ(mesh.GetTriangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    // A refused call must leave the version alone too, or the device would upload an unchanged
    // mesh.
    EXPECT_EQ(mesh.Version(), version);
    logging::SetStderr(true);
}

// Clockwise seen from -Z is the front, so the normal points at a camera looking along +Z.
TEST(Mesh, RecalculateNormalsFollowsTheWinding) {
    Mesh mesh = Triangle();
    // The edges from vertex 0 are (0,1,0) and (1,0,0); their cross product is (0,0,-1), which is
    // Vector3::back.
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.Normals().size(), 3u);
    for (const Vector3& n : mesh.Normals()) {
        EXPECT_TRUE(n == Vector3::back);
    }
}

TEST(Mesh, SubMeshesKeepTheirOwnIndices) {
    Mesh mesh = Triangle();
    // Writing sub-mesh 2 while only 0 exists creates an empty 1 in between. Asking for a sub-mesh
    // past the end gives an empty list, and Triangles joins them all in order.
    ASSERT_TRUE(mesh.SetTriangles({2, 1, 0}, 2));
    EXPECT_EQ(mesh.SubMeshCount(), 3);
    EXPECT_TRUE(mesh.GetTriangles(1).empty());
    EXPECT_TRUE(mesh.GetTriangles(7).empty());
    EXPECT_EQ(mesh.Triangles(), (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 0}));
}

TEST(Mesh, BoundsFollowTheVerticesUnlessSet) {
    Mesh mesh = Triangle();
    EXPECT_TRUE(mesh.GetBounds().Min() == Vector3(0, 0, 0));
    EXPECT_TRUE(mesh.GetBounds().Max() == Vector3(1, 1, 0));
    // Bounds set by hand replace the derived ones until RecalculateBounds works them out from the
    // vertices again.
    mesh.SetBounds(Bounds(Vector3::zero, Vector3::one * 10));
    EXPECT_TRUE(mesh.GetBounds().Size() == Vector3::one * 10);
    mesh.RecalculateBounds();
    EXPECT_TRUE(mesh.GetBounds().Max() == Vector3(1, 1, 0));
}

TEST(Mesh, EveryChangeBumpsTheVersion) {
    Mesh mesh = Triangle();
    // The edits run in order on one mesh. The new vertices are again three, so the uvs, colours
    // and indices after them still fit, and Clear comes last because it empties the mesh.
    const std::vector<std::function<void(Mesh&)>> edits{
        [](Mesh& m) { m.SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}}); },
        [](Mesh& m) { m.SetNormals({}); },
        [](Mesh& m) { m.SetUv({{0, 0}, {0, 1}, {1, 0}}); },
        [](Mesh& m) { m.SetColors({Color::red, Color::red, Color::red}); },
        [](Mesh& m) { m.SetTriangles({0, 2, 1}); },
        [](Mesh& m) { m.RecalculateNormals(); },
        [](Mesh& m) { m.Clear(); },
    };
    for (size_t i = 0; i < edits.size(); ++i) {
        // Read afresh before each edit, so every one has to raise the version by itself.
        const std::uint64_t before = mesh.Version();
        edits[i](mesh);
        EXPECT_GT(mesh.Version(), before) << "edit " << i;
    }
}

}  // namespace
