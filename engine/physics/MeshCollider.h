#pragma once
// A collider shaped by a triangle mesh. The tree over its triangles is built the first
// time a query needs it and again whenever the mesh is replaced or changes (its
// version moves on), so a punched cover answers with its holes. Both faces of a
// triangle are hit; the reported normal faces the ray.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleBvh.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Behaviour<MeshCollider, Collider> {
public:
    std::shared_ptr<const Mesh> sharedMesh;

    Bounds WorldBounds() const override;
    // Adds triangleIndex, textureCoord (the mesh's uv at the hit) and barycentricCoordinate.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    RaycastHit& hit) override;

private:
    struct Shape {
        std::shared_ptr<const Mesh> mesh;  // held, so a new mesh at the same address is not mistaken for it
        std::uint64_t version = 0;
        TriangleBvh tree;
        std::vector<std::uint32_t> indices;  // every sub-mesh's, in order
    };
    // The tree for the current mesh, or nullptr when there is no mesh.
    const Shape* CurrentShape();
    void FillSurface(RaycastHit& hit, const Shape& shape, int triangle, const Vector3& barycentric);

    std::shared_ptr<Shape> shape;
};

}  // namespace engine
