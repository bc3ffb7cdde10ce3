// Mesh colliders: hit point, normal, triangle and texture coordinate under any
// placement; the triangle tree follows a replaced or edited mesh.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshKit.h"

using namespace engine;
using engine::test::ExpectNear;

namespace {

class MeshColliderTest : public engine::test::PhysicsFixture {
protected:
    // The collider holds the mesh as a pointer to const, but a test that keeps its own non-const
    // pointer can still edit the same mesh afterwards. The returned reference lets a test swap
    // sharedMesh later.
    MeshCollider& MeshObject(const char* name, std::shared_ptr<const Mesh> mesh, const Vector3& position,
                             const Vector3& euler = Vector3::zero, const Vector3& scale = Vector3::one) {
        auto& collider = Object(name, position, euler, scale).AddComponent<MeshCollider>();
        collider.sharedMesh = std::move(mesh);
        return collider;
    }
};

// One placement of the quad and one point to aim at. The target is in local units, so the expected
// triangle and texture coordinate do not depend on euler or scale.
struct QuadCase {
    const char* name;
    Vector3 euler, scale;
    Vector2 target;  // point on the 2 x 2 quad, local units
    bool fromBehind;
    int triangle;  // 0: the upper-left half, 1: the lower-right one
};

// The quad's diagonal runs from lower left to upper right, so a target with y > x lies in triangle
// 0 and one with y < x in triangle 1. The mirrored case, (0.3, 0.6), stays in triangle 0: a
// negative scale moves the points, not the numbering.
const QuadCase kQuadCases[] = {
    {"plain, upper-left half", {0, 0, 0}, {1, 1, 1}, {-0.5f, 0.5f}, false, 0},
    {"plain, lower-right half", {0, 0, 0}, {1, 1, 1}, {0.5f, -0.5f}, false, 1},
    {"turned and stretched", {30, 60, 10}, {3, 0.5f, 2}, {0.8f, -0.2f}, false, 1},
    {"from behind", {0, 180, 0}, {1, 2, 1}, {-0.9f, 0.7f}, true, 0},
    {"mirrored by a negative scale", {0, 0, 0}, {-1, 1, 1}, {0.3f, 0.6f}, false, 0},
};

}  // namespace

TEST_F(MeshColliderTest, RaysReportPointNormalTriangleAndTextureCoordinate) {
    auto quad = std::make_shared<Mesh>(MeshKit::Quad({2, 2}));
    for (const auto& c : kQuadCases) {
        SCOPED_TRACE(c.name);
        // A world per case, gone at the end of the iteration, keeps the quad of one case out of
        // the way of the next ray. The mesh itself is shared by all the cases.
        World fresh;
        GameObject& go = fresh.CreateGameObject("Quad");
        go.transform().SetPosition({1, 2, 3});
        go.transform().SetEulerAngles(c.euler);
        go.transform().SetLocalScale(c.scale);
        go.AddComponent<MeshCollider>().sharedMesh = quad;
        const Transform& t = go.transform();

        // The quad's front looks along local -z, so a ray from the front starts at z = -3 and one
        // from behind at z = +3.
        float side = c.fromBehind ? 1.0f : -1.0f;
        Vector3 target = t.TransformPoint(Vector3(c.target.x, c.target.y, 0));
        Vector3 origin = t.TransformPoint(Vector3(c.target.x, c.target.y, 3.0f * side));
        RaycastHit hit;
        // The direction is not of unit length, yet the distance below is expected in world units.
        // For the stretched case the z scale of 2 puts the origin 3 * 2 = 6 away, and 6 is the
        // answer, not 1.
        ASSERT_TRUE(Physics::Raycast(Ray(origin, target - origin), hit));
        ExpectNear(hit.point, target);
        EXPECT_NEAR(hit.distance, Vector3::Distance(origin, target), 1e-4f);
        EXPECT_EQ(hit.triangleIndex, c.triangle);
        // Local coordinates from -1 to 1 map onto 0 to 1: a target x of -0.5 gives -0.5 * 0.5 +
        // 0.5 = 0.25.
        EXPECT_NEAR(hit.textureCoord.x, c.target.x * 0.5f + 0.5f, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.target.y * 0.5f + 0.5f, 1e-5f);
        // The face normal, turned towards the ray, is square to the quad in world space.
        Vector3 across = t.TransformPoint(Vector3(c.target.x + 0.1f, c.target.y, 0)) - target;
        Vector3 up = t.TransformPoint(Vector3(c.target.x, c.target.y + 0.1f, 0)) - target;
        EXPECT_NEAR(Vector3::Dot(hit.normal, across), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(hit.normal, up), 0.0f, 1e-5f);
        EXPECT_NEAR(hit.normal.Magnitude(), 1.0f, 1e-5f);
        // A negative dot product means the normal points back at the ray's origin. This has to
        // hold from behind and under the mirroring scale too, where the winding alone would give
        // the other side.
        EXPECT_LT(Vector3::Dot(hit.normal, target - origin), 0.0f);
    }
}

TEST_F(MeshColliderTest, TheCoverTopMapsOntoTheWholeTexture) {
    auto cover = std::make_shared<Mesh>(MeshKit::RoundedBox({1.4f, 0.1f, 2.0f}, 0.03f, 3));
    MeshObject("Cover", cover, {0, 1, 0});
    RaycastHit hit;
    // The cover is 0.1 thick and centred at y = 1, so its top is at 1.05. The x of 0.35 is three
    // quarters across (1.05 / 1.4) and the z of -0.5 one quarter along (0.5 / 2).
    ASSERT_TRUE(Physics::Raycast(Ray({0.35f, 5, -0.5f}, Vector3::down), hit));
    ExpectNear(hit.point, {0.35f, 1.05f, -0.5f});
    ExpectNear(hit.normal, Vector3::up);
    EXPECT_NEAR(hit.textureCoord.x, (0.35f + 0.7f) / 1.4f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, (-0.5f + 1.0f) / 2.0f, 1e-4f);
}

TEST_F(MeshColliderTest, TriangleIndicesCountAcrossSubMeshes) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {2, -1, 0}, {2, 1, 0}, {4, 1, 0}});
    // Sub-mesh 0 holds triangles 0 and 1, so the single triangle of sub-mesh 1 must be reported as
    // 2, not as 0. The second ray passes below the square's diagonal and meets triangle 1.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    mesh->SetTriangles({4, 5, 6}, 1);
    MeshObject("Two parts", mesh, Vector3::zero);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({2.5f, 0.5f, -5}, Vector3::forward), hit));
    EXPECT_EQ(hit.triangleIndex, 2);
    EXPECT_EQ(hit.textureCoord, Vector2::zero);  // no uv channel
    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, -0.5f, -5}, Vector3::forward), hit));
    EXPECT_EQ(hit.triangleIndex, 1);
}

TEST_F(MeshColliderTest, AReplacedMeshIsUsedFromTheNextQuery) {
    auto& collider = MeshObject("Sheet", std::make_shared<Mesh>(MeshKit::Quad({2, 2})), {0, 0, 5});
    Ray ray({0.3f, -0.5f, 0}, Vector3::forward);
    // This first query makes the collider answer from the old mesh once, so anything it kept from
    // that mesh would show up as a false hit after the swap.
    ASSERT_TRUE(Physics::Raycast(ray));
    // A punched sheet: the same outline, its lower right cut away where the ray passes.
    auto punched = std::make_shared<Mesh>();
    punched->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {0.5f, 0.5f, 0}});
    punched->SetTriangles({0, 1, 4, 1, 2, 4});
    collider.sharedMesh = punched;
    // The cut sheet's edge from (-1, -1) to (0.5, 0.5) follows y = x. The ray at (0.3, -0.5) runs
    // below it and finds nothing, while (-0.5, 0.5) is still covered.
    EXPECT_FALSE(Physics::Raycast(ray));
    EXPECT_TRUE(Physics::Raycast(Ray({-0.5f, 0.5f, 0}, Vector3::forward)));
}

TEST_F(MeshColliderTest, AnEditedMeshIsUsedFromTheNextQuery) {
    auto mesh = std::make_shared<Mesh>(MeshKit::Quad({2, 2}));
    auto& collider = MeshObject("Sheet", mesh, {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit));
    std::vector<Vector3> moved = mesh->Vertices();
    for (Vector3& v : moved) v.z -= 2.0f;
    // The collider's pointer stays the same here, so comparing pointers could not reveal the edit.
    // The sheet moves from z = 5 to 5 - 2 = 3, which is the distance expected next.
    mesh->SetVertices(moved);
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);
    // A collider without a mesh is legal and is simply not hit.
    collider.sharedMesh = nullptr;
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward)));
}

// A box mesh and a box collider of the same size and placement must answer alike.
TEST_F(MeshColliderTest, AgreesWithABoxColliderOfTheSameShape) {
    auto box = std::make_shared<Mesh>(MeshKit::Box({1.2f, 0.4f, 0.8f}));
    const Vector3 position(0.3f, -0.2f, 0.1f), euler(15, 40, -20), scale(1.5f, 2, 0.75f);
    // Both colliders occupy the same space, so the loop queries each one directly; a query through
    // Physics would mix their answers.
    auto& asMesh = MeshObject("Mesh", box, position, euler, scale);
    GameObject& other = Object("Box", position, euler, scale);
    auto& asBox = other.AddComponent<BoxCollider>();
    asBox.size = {1.2f, 0.4f, 0.8f};
    // Rotation and non-uniform scale make the box an oriented box only when the scale
    // sits on the object's own axes, as here.
    std::mt19937 random(3);
    // The seed makes runs repeatable with one standard library. The distributions' output is not
    // fixed by the standard, so another library may draw other rays.
    std::uniform_real_distribution<float> coordinate(-3, 3), radius(0.01f, 0.4f);
    int rayHits = 0, sweepHits = 0;
    for (int i = 0; i < 400; ++i) {
        Vector3 origin(coordinate(random), coordinate(random), coordinate(random));
        // The scaled half-sizes are 0.9, 0.4 and 0.3, so no corner is more than about 1.03 from
        // the box's centre, which is about 0.37 from the world origin. With the largest radius of
        // 0.4 that makes about 1.8, so at 2 or more even a sweep starts clear of the shape.
        if (origin.Magnitude() < 2.0f) continue;  // keep the origins outside
        // Aims at a point within 0.6 of the world origin on each axis, close to the box, so that a
        // good share of the rays hit.
        Vector3 direction = (Vector3(coordinate(random), coordinate(random), coordinate(random)) * 0.2f - origin).Normalized();
        RaycastHit meshHit, boxHit;
        bool a = asMesh.Raycast(Ray(origin, direction), 10.0f, meshHit);
        bool b = asBox.Raycast(Ray(origin, direction), 10.0f, boxHit);
        ASSERT_EQ(a, b) << "ray " << i;
        if (a) {
            ++rayHits;
            EXPECT_NEAR(meshHit.distance, boxHit.distance, 1e-4f);
            ExpectNear(meshHit.normal, boxHit.normal, 1e-3f);
        }
        float r = radius(random);
        a = asMesh.SphereCast(origin, r, direction, 10.0f, meshHit);
        b = asBox.SphereCast(origin, r, direction, 10.0f, boxHit);
        ASSERT_EQ(a, b) << "sweep " << i;
        if (a) {
            ++sweepHits;
            EXPECT_NEAR(meshHit.distance, boxHit.distance, 1e-4f);
            ExpectNear(meshHit.point, boxHit.point, 1e-3f);
        }
    }
    // If both colliders missed every time, the loop would agree without comparing a single hit;
    // these floors rule that out.
    EXPECT_GT(rayHits, 50);
    EXPECT_GT(sweepHits, 50);
}

TEST_F(MeshColliderTest, SweepsTouchTheMeshWithinTheRadius) {
    MeshObject("Floor", std::make_shared<Mesh>(MeshKit::Quad({2, 2})), Vector3::zero, {90, 0, 0});
    auto hits = Physics::SphereCastAll({0.2f, 3, 0.4f}, 0.1f, Vector3::down, 10.0f);
    ASSERT_EQ(hits.size(), 1u);
    // The distance is how far the sphere's centre travels, 3 - 0.1 = 2.9, while the point lies on
    // the surface that was touched.
    EXPECT_NEAR(hits[0].distance, 2.9f, 1e-5f);
    ExpectNear(hits[0].point, {0.2f, 0, 0.4f});
    ExpectNear(hits[0].normal, Vector3::up);
    // Passing beside the edge: touched only when the radius reaches over it.
    EXPECT_EQ(Physics::SphereCastAll({1.09f, 3, 0}, 0.1f, Vector3::down, 10.0f).size(), 1u);
    // The sheet ends at x = 1. A centre at 1.09 leaves a gap of 0.09, inside the radius of 0.1;
    // one at 1.11 leaves 0.11 and misses.
    EXPECT_TRUE(Physics::SphereCastAll({1.11f, 3, 0}, 0.1f, Vector3::down, 10.0f).empty());
}
