#pragma once
// The mesh boolean's view of an input mesh (internal to MeshBoolean.cpp): its triangles
// in world space with corners at one place welded, so the faces on both sides of an edge
// know each other, with each face's plane, box and edges.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Double3.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace engine::MeshBoolean::detail {

// An axis-aligned box in world space; empty until a point is added.
struct Box {
    Double3 min{1e300, 1e300, 1e300}, max{-1e300, -1e300, -1e300};
    void Add(const Double3& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    bool Overlaps(const Box& o, double pad) const {
        return min.x <= o.max.x + pad && o.min.x <= max.x + pad && min.y <= o.max.y + pad && o.min.y <= max.y + pad &&
               min.z <= o.max.z + pad && o.min.z <= max.z + pad;
    }
};

// One input mesh in world space, welded: corners at one place share a vertex, so the
// faces on both sides of an edge know each other.
struct Solid {
    const Mesh* mesh = nullptr;
    Matrix4x4 normalMatrix;  // inverse transpose, for the normals
    std::vector<Double3> pos;
    std::vector<std::array<int, 3>> tri;            // welded corners
    std::vector<std::array<std::uint32_t, 3>> corner;  // the mesh's own vertex per corner
    std::vector<int> sub;
    std::vector<Double3> normal;  // unit; zero for a face without area
    std::vector<double> offset;   // normal . corner 0
    std::vector<Box> box;
    std::vector<std::array<int, 3>> triEdge;  // edges (0,1), (1,2), (2,0)
    std::vector<std::array<int, 2>> edgeVerts;
    std::vector<std::array<int, 2>> edgeFaces;  // -1 where missing
    // Neighbouring faces in one plane (a quad's two halves, a cap's fan) share a plane,
    // so the lines and points they make have one name. A plane is its first face's.
    std::vector<int> planeOf;     // per face
    std::vector<int> planeFace;   // per plane: the face whose corners define it
    Box bounds;
    int vertexBase = 0, faceBase = 0, edgeBase = 0, planeBase = 0;  // this solid's first global ids

    int Faces() const { return int(tri.size()); }
};

// A position's float bits, to weld corners by and to hash.
struct FloatKey {
    std::uint32_t x, y, z;
    bool operator==(const FloatKey&) const = default;
};
struct FloatKeyHash {
    std::size_t operator()(const FloatKey& k) const {
        return std::size_t(k.x) * 73856093u ^ std::size_t(k.y) * 19349663u ^ std::size_t(k.z) * 83492791u;
    }
};

// A triangle for the inside test, with its box.
struct Tri {
    Double3 c[3];
    Box box;
};

Double3 Apply(const Matrix4x4& m, const Vector3& v);
// The float bits of a position (+0 and -0 as one): the key corners are welded by.
FloatKey Bits(const Vector3& v);
// keep: per triangle of the mesh (all sub-meshes in order), whether it takes part;
// nullptr for all of them. Triangles whose corners weld into one another are left out.
Solid Weld(const Mesh& mesh, const Matrix4x4& toWorld, const std::vector<bool>* keep = nullptr);
// Faces, planes, boxes and edges, once the positions are final.
void Index(Solid& s);
std::vector<Tri> Triangles(const Solid& s);

}  // namespace engine::MeshBoolean::detail
