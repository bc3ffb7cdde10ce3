/*
 * Answers ray and sphere queries against a triangle mesh through a tree kept in the mesh's local
 * space, so moving the object needs no rebuild. Both casts get the tree from CurrentShape, take
 * the query into local space to find triangles, and report the hit in world space. FillSurface
 * then adds the triangle, barycentric and uv data, reading the index list that was stored together
 * with the tree.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Shapes.h"

namespace engine {

namespace {

// Solves p = a + v * ab + w * ac by dot products and returns the weights of a, b and c. For a =
// (0, 0, 0), b = (2, 0, 0), c = (0, 2, 0) and p = (1, 0.5, 0), denom is 16, v = 8 / 16 = 0.5 and w
// = 4 / 16 = 0.25, which leaves 0.25 for a.
Vector3 Barycentric(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d00 = Vector3::Dot(ab, ab), d01 = Vector3::Dot(ab, ac), d11 = Vector3::Dot(ac, ac);
    float d20 = Vector3::Dot(ap, ab), d21 = Vector3::Dot(ap, ac);
    float denom = d00 * d11 - d01 * d01;
    // A triangle without area has no unique weights, so corner a takes all of it.
    if (denom == 0.0f) return {1, 0, 0};
    float v = (d11 * d20 - d01 * d21) / denom, w = (d00 * d21 - d01 * d20) / denom;
    return {1.0f - v - w, v, w};
}

}  // namespace

const MeshCollider::Shape* MeshCollider::CurrentShape() {
    if (!sharedMesh) return nullptr;
    // The pointer catches a replaced mesh, the version one edited in place; either test alone
    // could leave a stale tree in use.
    if (shape && shape->mesh == sharedMesh && shape->version == sharedMesh->Version()) return shape.get();
    // Copies made by Instantiate share the old shape; a rebuild gives this one its own.
    shape = std::make_shared<Shape>();
    shape->mesh = sharedMesh;
    shape->version = sharedMesh->Version();
    shape->indices = sharedMesh->Triangles();
    shape->tree = TriangleBvh(sharedMesh->Vertices(), shape->indices);
    return shape.get();
}

Bounds MeshCollider::WorldBounds() const {
    if (!sharedMesh) return Bounds(transform().Position(), Vector3::zero);
    Bounds local = sharedMesh->GetBounds();
    Matrix4x4 m = transform().LocalToWorldMatrix();
    Vector3 extents;
    // Taking absolute matrix entries gives a box around the transformed local box, which can be
    // looser than one fitted to the turned vertices.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) extents[row] += std::fabs(m(row, col)) * local.extents[col];
    return Bounds(m.MultiplyPoint3x4(local.center), extents * 2.0f);
}

void MeshCollider::FillSurface(RaycastHit& hit, const Shape& current, int triangle,
                               const Vector3& barycentric) {
    hit.collider = this;
    hit.triangleIndex = triangle;
    hit.barycentricCoordinate = barycentric;
    const auto& uv = sharedMesh->Uv();
    const std::uint32_t* corner = &current.indices[size_t(triangle) * 3];
    // Blended only when there is one uv per vertex; otherwise a corner index could run past the
    // end, and textureCoord keeps its default.
    if (uv.size() == sharedMesh->Vertices().size())
        hit.textureCoord = uv[corner[0]] * barycentric.x + uv[corner[1]] * barycentric.y + uv[corner[2]] * barycentric.z;
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const Shape* current = CurrentShape();
    if (!current || current->tree.Empty()) return false;
    Matrix4x4 toWorld = transform().LocalToWorldMatrix();
    Matrix4x4 toLocal = toWorld.Inverse();
    // An affine map keeps distances along the ray in proportion, so the local ray with
    // the mapped (unnormalised) direction measures world distances.
    TriangleBvh::Hit found;
    if (!current->tree.Raycast(toLocal.MultiplyPoint3x4(ray.origin), toLocal.MultiplyVector(ray.direction),
                               maxDistance, found))
        return false;
    const TriangleBvh::Triangle* triangle = found.triangle;
    Vector3 localNormal = Vector3::Cross(triangle->b - triangle->a, triangle->c - triangle->a);
    // Normals go through the inverse transpose, because under a non-uniform scale the plain matrix
    // would tilt them off the surface.
    Vector3 normal = toLocal.Transpose().MultiplyVector(localNormal).Normalized();
    if (Vector3::Dot(normal, ray.direction) > 0.0f) normal = -normal;

    hit = RaycastHit{};
    hit.point = ray.GetPoint(found.distance);
    hit.normal = normal;
    hit.distance = found.distance;
    FillSurface(hit, *current, triangle->index, {1.0f - found.u - found.v, found.u, found.v});
    return true;
}

bool MeshCollider::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              RaycastHit& hit) {
    const Shape* current = CurrentShape();
    if (!current || current->tree.Empty()) return false;
    Bounds bounds = WorldBounds();
    // Past the far side of the mesh's box nothing more can be touched.
    float reach = Vector3::Distance(origin, bounds.center) + bounds.extents.Magnitude() + radius;
    // maxDistance may be infinite, which would make the end point and the swept box useless. With
    // the centre 10 away, extents of length 2 and radius 0.5, the sweep stops at 12.5.
    float length = std::min(maxDistance, reach);

    Matrix4x4 toWorld = transform().LocalToWorldMatrix();
    Matrix4x4 toLocal = toWorld.Inverse();
    Vector3 end = origin + direction * length;
    Vector3 sweepMin = Vector3::Min(origin, end) - Vector3::one * radius;
    Vector3 sweepMax = Vector3::Max(origin, end) + Vector3::one * radius;
    Vector3 localMin, localMax;
    // All eight corners are mapped, since after a rotation any of them can be the local extreme.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner(i & 1 ? sweepMax.x : sweepMin.x, i & 2 ? sweepMax.y : sweepMin.y, i & 4 ? sweepMax.z : sweepMin.z);
        Vector3 local = toLocal.MultiplyPoint3x4(corner);
        localMin = i == 0 ? local : Vector3::Min(localMin, local);
        localMax = i == 0 ? local : Vector3::Max(localMax, local);
    }

    float best = length;
    int bestIndex = -1;
    Vector3 a, b, c;
    // The tree only narrows the candidates. The exact test runs in world space, because a
    // non-uniform scale would turn the sphere into an ellipsoid in local space. Each accepted hit
    // lowers best, which shortens the sweeps that follow.
    current->tree.Query(localMin, localMax, [&](const TriangleBvh::Triangle& t) {
        Vector3 wa = toWorld.MultiplyPoint3x4(t.a), wb = toWorld.MultiplyPoint3x4(t.b), wc = toWorld.MultiplyPoint3x4(t.c);
        float distance;
        if (!shapes::SweepSphereTriangle(origin, direction, radius, best, wa, wb, wc, distance)) return;
        // Equal distances go to the lower triangle index, so the tree's visiting order does not
        // decide between them.
        if (bestIndex >= 0 && (distance > best || (distance == best && t.index > bestIndex))) return;
        best = distance;
        bestIndex = t.index;
        a = wa, b = wb, c = wc;
    });
    if (bestIndex < 0) return false;

    Vector3 center = origin + direction * best;
    hit = RaycastHit{};
    hit.distance = best;
    hit.point = shapes::ClosestPointOnTriangle(center, a, b, c);
    hit.normal = best > 0.0f ? (center - hit.point).Normalized() : -direction;
    FillSurface(hit, *current, bestIndex, Barycentric(hit.point, a, b, c));
    return true;
}

}  // namespace engine
