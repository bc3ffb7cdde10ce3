// The surface map: which point of the mesh each texel shows.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/MeshKit.h"

using namespace engine;

TEST(SurfaceMapTest, AQuadShowsItsPlaneTexelByTexel) {
    auto map = SurfaceMap::Build(MeshKit::Quad({2, 2}), 16, 8);
    ASSERT_EQ(map->Width(), 16);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const auto& texel = map->At(x, y);
            ASSERT_FALSE(texel.Empty());
            EXPECT_EQ(texel.padded, 0);
            // Texel centres at ((x + ½) / 16, (y + ½) / 8) of a 2 x 2 quad around the origin.
            EXPECT_NEAR(map->Position(texel, x, y).x, -1.0f + 2.0f * (x + 0.5f) / 16.0f, 1e-5f);
            EXPECT_NEAR(map->Position(texel, x, y).y, -1.0f + 2.0f * (y + 0.5f) / 8.0f, 1e-5f);
            EXPECT_NEAR(map->Position(texel, x, y).z, 0.0f, 1e-6f);
            EXPECT_EQ(texel.Normal(), Vector3::back);
        }
}

TEST(SurfaceMapTest, UncoveredTexelsAreEmptyBeyondThePaddingRing) {
    // One triangle over the lower-left half of uv space.
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetUv({{0, 0}, {0, 1}, {1, 0}});
    mesh.SetTriangles({0, 1, 2});
    auto map = SurfaceMap::Build(mesh, 32, 32, 2);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const auto& texel = map->At(x, y);
            float u = (x + 0.5f) / 32.0f, v = (y + 0.5f) / 32.0f;
            if (u + v <= 1.0f) {
                EXPECT_FALSE(texel.Empty());
                EXPECT_EQ(texel.padded, 0);
            } else if (x + y > 33) {  // more than two steps from the last covered texel
                EXPECT_TRUE(texel.Empty()) << x << "," << y;
            }
            if (!texel.Empty()) {
                // Covered or padded, the point lies on the triangle's plane at its uv.
                EXPECT_NEAR(map->Position(texel, x, y).x, u, 1e-5f);
                EXPECT_NEAR(map->Position(texel, x, y).y, v, 1e-5f);
            }
        }
    EXPECT_FALSE(map->At(16, 16).Empty());  // just past the diagonal: in the ring
    EXPECT_EQ(map->At(16, 16).padded, 1);
}

TEST(SurfaceMapTest, MeshesThatCannotBePaintedAreReported) {
    logging::SetStderr(false);
    {
        LogCapture log;
        Mesh bare;
        bare.name = "Bare";
        bare.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        bare.SetTriangles({0, 1, 2});
        auto map = SurfaceMap::Build(bare, 8, 8);
        EXPECT_TRUE(map->At(0, 0).Empty());
        EXPECT_TRUE(log.Contains("'Bare' has no uv"));
    }
    {
        LogCapture log;
        Mesh box = MeshKit::Box({1, 1, 1}, MeshKit::BoxUv::PerFace);  // six faces on one square
        SurfaceMap::Build(box, 8, 8);
        EXPECT_TRUE(log.Contains("more than one triangle"));
    }
    {
        LogCapture log;
        EXPECT_EQ(SurfaceMap::Build(MeshKit::Quad(), 0, 8)->Width(), 0);
        EXPECT_TRUE(log.Contains("not positive"));
    }
    logging::SetStderr(true);
}

TEST(SurfaceMapTest, TrianglesNearABoxIncludeEveryTriangleShowingAPointInIt) {
    auto map = SurfaceMap::Build(MeshKit::RoundedBox({1.4f, 0.1f, 2.0f}, 0.03f, 3, MeshKit::BoxUv::Unwrap), 128, 128);
    const Vector3 min(0.5f, -0.1f, 0.7f), max(0.72f, 0.1f, 1.1f);  // a corner of the cover
    auto near = map->TrianglesNear(min, max);
    for (int y = 0; y < map->Height(); ++y)
        for (int x = 0; x < map->Width(); ++x) {
            const auto& texel = map->At(x, y);
            if (texel.Empty()) continue;
            const Vector3 p = map->Position(texel, x, y);
            if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y || p.z < min.z || p.z > max.z) continue;
            EXPECT_TRUE(std::binary_search(near.begin(), near.end(), texel.triangle));
        }
    EXPECT_LT(near.size(), map->Triangles().size() / 4);
}
