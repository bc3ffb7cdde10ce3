// Shared surface maps: one per geometry and size, and never a stale one for a mesh that
// changed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include "PaintFixture.h"
#include "engine/paint/SurfaceMapCache.h"
#include "engine/render/MeshKit.h"

using namespace engine;

namespace {

constexpr int kSize = 64;

Mesh CoverMesh() { return MeshKit::RoundedBox({1.4f, 0.1f, 2.0f}, 0.03f, 2, MeshKit::BoxUv::Unwrap); }

// Every texel the same, its point bit for bit.
bool SameTexels(const SurfaceMap& a, const SurfaceMap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const SurfaceMap::Texel &p = a.At(x, y), &q = b.At(x, y);
            if (p.triangle != q.triangle || p.padded != q.padded || std::memcmp(p.normal, q.normal, sizeof(p.normal)) != 0)
                return false;
            if (p.Empty()) continue;
            const Vector3 pp = a.Position(p, x, y), qp = b.Position(q, x, y);
            if (std::memcmp(&pp, &qp, sizeof(Vector3)) != 0) return false;
        }
    return true;
}

}  // namespace

TEST(SurfaceMapCacheTest, MeshesOfOneGeometryShareAMapForEachSize) {
    const Mesh first = CoverMesh(), second = CoverMesh();
    const auto map = SurfaceMapCache::Get(first, kSize, kSize);
    EXPECT_EQ(SurfaceMapCache::Get(second, kSize, kSize), map);
    EXPECT_TRUE(SameTexels(*map, *SurfaceMap::Build(first, kSize, kSize)));

    const auto narrow = SurfaceMapCache::Get(first, kSize / 2, kSize);
    EXPECT_NE(narrow, map);
    EXPECT_EQ(narrow->Width(), kSize / 2);
}

struct MeshChange {
    const char* what;
    std::function<void(Mesh&)> apply;
};

void PrintTo(const MeshChange& change, std::ostream* out) { *out << change.what; }

class ChangedMesh : public ::testing::TestWithParam<MeshChange> {};

// The map after the change is the one a fresh build gives, and that differs from the
// map before it, so a stale map could not pass.
TEST_P(ChangedMesh, GetsTheMapOfItsNewGeometry) {
    Mesh mesh = CoverMesh();
    const auto before = SurfaceMapCache::Get(mesh, kSize, kSize);
    GetParam().apply(mesh);
    const auto after = SurfaceMapCache::Get(mesh, kSize, kSize);
    const auto fresh = SurfaceMap::Build(mesh, kSize, kSize);
    EXPECT_FALSE(SameTexels(*before, *fresh));
    EXPECT_TRUE(SameTexels(*after, *fresh));
    EXPECT_EQ(after->Triangles().size(), fresh->Triangles().size());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedMesh,
    ::testing::Values(
        // Far below what the vectors' approximate == would notice.
        MeshChange{"VertexMovedAHair",
                   [](Mesh& m) {
                       std::vector<Vector3> v = m.Vertices();
                       for (Vector3& p : v) p.x = std::nextafter(p.x, 10.0f);
                       m.SetVertices(std::move(v));
                   }},
        MeshChange{"UvShifted",
                   [](Mesh& m) {
                       std::vector<Vector2> uv = m.Uv();
                       for (Vector2& t : uv) t.x *= 0.5f;
                       m.SetUv(std::move(uv));
                   }},
        MeshChange{"NormalsTurned",
                   [](Mesh& m) {
                       std::vector<Vector3> n = m.Normals();
                       for (Vector3& d : n) d = -d;
                       m.SetNormals(std::move(n));
                   }},
        MeshChange{"TrianglesPunchedOut",
                   [](Mesh& m) {
                       std::vector<std::uint32_t> indices = m.GetTriangles(0);
                       indices.erase(indices.begin(), indices.begin() + long(indices.size() / 2) / 3 * 3);
                       m.SetTriangles(std::move(indices));
                   }}),
    [](const auto& info) { return std::string(info.param.what); });

// A map prefetched in the background is the one Get hands out, and only for the
// geometry it was started for.
TEST(SurfaceMapCacheTest, APrefetchedMapIsTheBuiltMapOfThatGeometry) {
    Mesh mesh = MeshKit::RoundedBox({1.2f, 0.1f, 1.8f}, 0.03f, 2, MeshKit::BoxUv::Unwrap);
    SurfaceMapCache::Prefetch(mesh, kSize, kSize);
    const auto map = SurfaceMapCache::Get(mesh, kSize, kSize);
    EXPECT_TRUE(SameTexels(*map, *SurfaceMap::Build(mesh, kSize, kSize)));
    EXPECT_EQ(SurfaceMapCache::Get(mesh, kSize, kSize), map);

    SurfaceMapCache::Prefetch(mesh, kSize, kSize / 2);
    std::vector<Vector2> uv = mesh.Uv();
    for (Vector2& t : uv) t.y *= 0.5f;
    mesh.SetUv(std::move(uv));  // changed before its map was asked for
    EXPECT_TRUE(SameTexels(*SurfaceMapCache::Get(mesh, kSize, kSize / 2), *SurfaceMap::Build(mesh, kSize, kSize / 2)));
}

TEST(SurfaceMapCacheTest, OnlyTheLastFewGeometriesStay) {
    const Mesh first = CoverMesh();
    const auto map = SurfaceMapCache::Get(first, kSize, kSize);
    for (int i = 1; i <= SurfaceMapCache::kKept; ++i) SurfaceMapCache::Get(first, kSize + i, kSize);
    const auto again = SurfaceMapCache::Get(first, kSize, kSize);
    EXPECT_NE(again, map);  // built anew...
    EXPECT_TRUE(SameTexels(*again, *map));  // ...alike
}

class SharedSurfaceTest : public test::PaintFixture {};

// The notebook's two cover layers paint one mesh: one map between them, and a new one
// for both once the mesh is punched.
TEST_F(SharedSurfaceTest, PaintableTexturesOfOneMeshShareItsMapUntilItChanges) {
    auto mesh = std::make_shared<Mesh>(CoverMesh());
    PaintableTexture& cover = Paintable("Cover", mesh, kSize);
    PaintableTexture& print = Paintable("Cover Print", mesh, kSize);
    const SurfaceMap* shared = cover.Surface();
    EXPECT_EQ(print.Surface(), shared);

    std::vector<std::uint32_t> indices = mesh->GetTriangles(0);
    indices.resize(indices.size() / 6 * 3);
    mesh->SetTriangles(indices);
    const SurfaceMap* punched = cover.Surface();
    EXPECT_FALSE(SameTexels(*punched, *shared));
    EXPECT_TRUE(SameTexels(*punched, *SurfaceMap::Build(*mesh, kSize, kSize)));
    EXPECT_EQ(print.Surface(), punched);
}
