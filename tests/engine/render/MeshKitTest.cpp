// The procedural meshes: sizes, outward unit normals, triangles wound to face them,
// uv ranges, the cover's top face and the spring's turns.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshKit.h"

using namespace engine;

namespace {

struct KitCase {
    const char* name;
    std::function<Mesh()> make;
    Vector3 size;  // expected bounds size; zero: not checked
    bool convex;   // centred, every normal points away from the centre
};

void PrintTo(const KitCase& c, std::ostream* os) { *os << c.name; }

class MeshKitShapes : public ::testing::TestWithParam<KitCase> {};

const Vector3 kCover{2.0f, 0.2f, 3.0f};

INSTANTIATE_TEST_SUITE_P(
    Kit, MeshKitShapes,
    ::testing::Values(
        KitCase{"Box", [] { return MeshKit::Box({1, 2, 3}); }, {1, 2, 3}, true},
        KitCase{"BoxUnwrap", [] { return MeshKit::Box({1, 2, 3}, MeshKit::BoxUv::Unwrap); }, {1, 2, 3}, true},
        KitCase{"RoundedBox", [] { return MeshKit::RoundedBox(kCover, 0.05f, 4); }, kCover, true},
        KitCase{"RoundedBoxFullyRound", [] { return MeshKit::RoundedBox({1, 1, 1}, 0.5f, 3); }, {1, 1, 1}, true},
        KitCase{"RoundedBoxUnwrap",
                [] { return MeshKit::RoundedBox(kCover, 0.05f, 2, MeshKit::BoxUv::Unwrap); }, kCover, true},
        KitCase{"Quad", [] { return MeshKit::Quad({2, 1}); }, {2, 1, 0}, false},
        KitCase{"Cylinder", [] { return MeshKit::Cylinder(0.5f, 2.0f); }, {1, 2, 1}, true},
        KitCase{"Sphere", [] { return MeshKit::Sphere(0.5f); }, {1, 1, 1}, true},
        KitCase{"Capsule", [] { return MeshKit::Capsule(0.25f, 1.5f); }, {0.5f, 1.5f, 0.5f}, true},
        KitCase{"Tube", [] { return MeshKit::Tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 0.1f, 12); },
                {0.2f, 0.2f, 2.0f}, false},
        KitCase{"TubeBent", [] { return MeshKit::Tube({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, 0.05f); },
                {}, false},
        KitCase{"Helix", [] { return MeshKit::Helix(0.3f, 0.1f, 4.5f, 0.02f); }, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(MeshKitShapes, IsWellFormed) {
    const Mesh mesh = GetParam().make();
    ASSERT_GT(mesh.VertexCount(), 0);
    ASSERT_EQ(mesh.Normals().size(), mesh.Vertices().size());
    ASSERT_EQ(mesh.Uv().size(), mesh.Vertices().size());
    const auto& indices = mesh.GetTriangles(0);
    ASSERT_GT(indices.size(), 0u);
    ASSERT_EQ(indices.size() % 3, 0u);
    for (std::uint32_t i : indices) {
        ASSERT_LT(i, static_cast<std::uint32_t>(mesh.VertexCount()));
    }

    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        EXPECT_NEAR(mesh.Normals()[i].Magnitude(), 1.0f, 1e-4f) << "vertex " << i;
        const Vector2 uv = mesh.Uv()[i];
        EXPECT_TRUE(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f) << "vertex " << i;
    }
}

TEST_P(MeshKitShapes, HasItsSizeAndFacesOutwards) {
    const KitCase& c = GetParam();
    const Mesh mesh = c.make();
    if (c.size != Vector3::zero) {
        const Bounds b = mesh.GetBounds();
        EXPECT_NEAR(b.Size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(b.Size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(b.Size().z, c.size.z, 1e-4f);
    }
    if (c.convex) {
        EXPECT_TRUE(mesh.GetBounds().center == Vector3::zero);
        for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
            ASSERT_GT(Vector3::Dot(mesh.Normals()[i], mesh.Vertices()[i]), 0.0f) << "vertex " << i;
        }
    }
}

// A triangle shows its front to the side its vertices' normals point to; a wrong
// winding would be culled away by the renderer.
TEST_P(MeshKitShapes, TrianglesFaceTheirNormals) {
    const Mesh mesh = GetParam().make();
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& idx = mesh.GetTriangles(0);
    for (size_t t = 0; t < idx.size(); t += 3) {
        const Vector3 face = Vector3::Cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
        const Vector3 normals = n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]];
        ASSERT_GT(Vector3::Dot(face, normals), 0.0f) << "triangle " << t / 3;
    }
}

// Signed area in uv space; the kit's fronts run clockwise there too (u right, v up).
float UvArea(const Mesh& mesh, size_t t) {
    const auto& uv = mesh.Uv();
    const auto& idx = mesh.GetTriangles(0);
    const Vector2 a = uv[idx[t]], b = uv[idx[t + 1]], c = uv[idx[t + 2]];
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// The painted cover: its top face alone must tile the whole 0..1 square once, so a
// 1024² painting lands on the top, bevels included, with no texel shown twice.
TEST(MeshKit, RoundedBoxTopFaceTilesTheWholeUvSquare) {
    for (int segments : {1, 4}) {
        const Mesh mesh = MeshKit::RoundedBox(kCover, 0.08f, segments);
        const auto& n = mesh.Normals();
        const auto& idx = mesh.GetTriangles(0);
        // Top-face normals lean at most to a corner's (1,1,1)/√3; the sides' never get there.
        const float topY = 1.0f / std::sqrt(3.0f) - 1e-4f;
        float area = 0.0f;
        Vector2 min{1, 1}, max{0, 0};
        for (size_t t = 0; t < idx.size(); t += 3) {
            if (n[idx[t]].y < topY || n[idx[t + 1]].y < topY || n[idx[t + 2]].y < topY) continue;
            const float a = UvArea(mesh, t);
            ASSERT_LT(a, 0.0f) << "a folded uv triangle";
            area += -a;
            for (size_t k = 0; k < 3; ++k) {
                min = Vector2::Min(min, mesh.Uv()[idx[t + k]]);
                max = Vector2::Max(max, mesh.Uv()[idx[t + k]]);
            }
        }
        EXPECT_NEAR(area, 1.0f, 1e-4f) << segments;
        EXPECT_TRUE(min == Vector2::zero && max == Vector2::one) << segments;
    }
}

// On the flat part of the top, u follows +X and v follows +Z.
TEST(MeshKit, RoundedBoxTopUvFollowsXAndZ) {
    const Mesh mesh = MeshKit::RoundedBox(kCover, 0.08f, 3);
    int flat = 0;
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        if (mesh.Normals()[i].y < 0.9999f) continue;
        const Vector3 p = mesh.Vertices()[i];
        EXPECT_TRUE(mesh.Uv()[i] == Vector2((p.x + 1.0f) / 2.0f, (p.z + 1.5f) / 3.0f)) << i;
        ++flat;
    }
    EXPECT_EQ(flat, 4);
}

// The single-square unwrap: every face in its own cell, none overlapping.
TEST(MeshKit, BoxUnwrapPlacesFacesWithoutOverlap) {
    const Vector3 s{1, 2, 3};
    const Mesh mesh = MeshKit::Box(s, MeshKit::BoxUv::Unwrap);
    float area = 0.0f;
    for (size_t t = 0; t < mesh.GetTriangles(0).size(); t += 3) {
        ASSERT_LT(UvArea(mesh, t), 0.0f);
        area -= UvArea(mesh, t);
    }
    const float scale = 1.0f / std::max(2 * (s.x + s.z), s.y + 2 * s.z);  // cross layout, square texels
    EXPECT_NEAR(area, 2 * (s.x * s.y + s.y * s.z + s.x * s.z) * scale * scale, 1e-5f);
}

TEST(MeshKit, HelixWindsTheAskedTurnsAndRise) {
    const float radius = 0.3f, pitch = 0.1f, turns = 4.5f;
    const int sides = 6;
    const Mesh mesh = MeshKit::Helix(radius, pitch, turns, 0.02f, 24, sides);
    // Rings of sides + 1 vertices come first; the average of a ring's distinct
    // vertices is a point of the centre line.
    const auto& v = mesh.Vertices();
    const size_t ring = sides + 1;
    const size_t rings = static_cast<size_t>(std::ceil(turns * 24)) + 1;
    ASSERT_GE(v.size(), rings * ring);
    float swept = 0.0f, previous = 0.0f;
    Vector3 first, last;
    for (size_t r = 0; r < rings; ++r) {
        Vector3 centre;
        for (size_t k = 0; k < static_cast<size_t>(sides); ++k) centre += v[r * ring + k];
        centre /= static_cast<float>(sides);
        EXPECT_NEAR(std::hypot(centre.x, centre.z), radius, 1e-4f);
        const float angle = std::atan2(centre.z, centre.x);
        if (r > 0) swept += Mathf::DeltaAngle(previous * Mathf::Rad2Deg, angle * Mathf::Rad2Deg);
        previous = angle;
        if (r == 0) first = centre;
        last = centre;
    }
    EXPECT_NEAR(swept / 360.0f, turns, 1e-3f);
    EXPECT_NEAR(first.y, -pitch * turns / 2, 1e-5f);
    EXPECT_NEAR(last.y, pitch * turns / 2, 1e-5f);
    EXPECT_TRUE(first == Vector3(radius, first.y, 0.0f));
}

TEST(MeshKit, TubeVRunsAlongTheLength) {
    const Mesh mesh = MeshKit::Tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 4}}, 0.1f, 8, false);
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        EXPECT_NEAR(mesh.Uv()[i].y, mesh.Vertices()[i].z / 4.0f, 1e-5f) << i;
    }
}

TEST(MeshKit, BadSizesGiveAnEmptyMeshAndOneLine) {
    logging::SetStderr(false);
    const std::vector<std::function<Mesh()>> bad{
        [] { return MeshKit::Box({1, 0, 1}); },
        [] { return MeshKit::Sphere(-1.0f); },
        [] { return MeshKit::Tube({{1, 1, 1}, {1, 1, 1}}, 0.1f); },
        [] { return MeshKit::Helix(0.3f, 0.1f, 0.0f, 0.02f); },
    };
    for (const auto& make : bad) {
        LogCapture log;
        const Mesh mesh = make();
        EXPECT_EQ(mesh.VertexCount(), 0);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    logging::SetStderr(true);
}

}  // namespace
