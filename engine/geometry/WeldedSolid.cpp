/*
 * Turns a mesh into a connected solid in two steps. Weld merges corners by position and moves them
 * to world space, keeping the source vertices and sub-mesh of the triangles that survive. Index
 * then derives normals, boxes, edges and planes from those positions, appending to its arrays, so
 * it runs once per Solid. Triangles copies out corners and boxes and needs Index to have run.
 */
#include "engine/geometry/WeldedSolid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine::MeshBoolean::detail {

// Treats the matrix as affine and ignores its fourth row. The products are formed in double, so
// float rounding is not added to the positions.
Double3 Apply(const Matrix4x4& m, const Vector3& v) {
    return {double(m(0, 0)) * v.x + double(m(0, 1)) * v.y + double(m(0, 2)) * v.z + double(m(0, 3)),
            double(m(1, 0)) * v.x + double(m(1, 1)) * v.y + double(m(1, 2)) * v.z + double(m(1, 3)),
            double(m(2, 0)) * v.x + double(m(2, 1)) * v.y + double(m(2, 2)) * v.z + double(m(2, 3))};
}

FloatKey Bits(const Vector3& v) {
    FloatKey k{};
    // +0 and -0 are one place.
    const float x = v.x + 0.0f, y = v.y + 0.0f, z = v.z + 0.0f;
    std::memcpy(&k.x, &x, 4);
    std::memcpy(&k.y, &y, 4);
    std::memcpy(&k.z, &z, 4);
    return k;
}

Solid Weld(const Mesh& mesh, const Matrix4x4& toWorld, const std::vector<bool>* keep) {
    Solid s;
    s.mesh = &mesh;
    // Stretching x by 2 turns a surface direction (1, -1, 0) into (2, -1, 0); the inverse
    // transpose turns its normal (1, 1, 0) into (0.5, 1, 0), which is still perpendicular.
    s.normalMatrix = toWorld.Inverse().Transpose();
    std::unordered_map<FloatKey, int, FloatKeyHash> welded;
    std::vector<int> weldOf(mesh.Vertices().size(), -1);
    // Corners are matched on the mesh's own float bits, before the transform, so the matrix has no
    // say in what welds. weldOf remembers the answer per vertex.
    auto weld = [&](std::uint32_t i) {
        if (weldOf[i] >= 0) return weldOf[i];
        auto [it, added] = welded.try_emplace(Bits(mesh.Vertices()[i]), int(s.pos.size()));
        if (added) s.pos.push_back(Apply(toWorld, mesh.Vertices()[i]));
        return weldOf[i] = it->second;
    };
    std::size_t triangle = 0;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const auto& indices = mesh.GetTriangles(subMesh);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // The counter moves on whether the triangle is kept or dropped, so keep is indexed by
            // the mesh's order and not by the order in s.tri.
            if (keep && !(*keep)[triangle++]) continue;
            const std::array<int, 3> t{weld(indices[i]), weld(indices[i + 1]), weld(indices[i + 2])};
            if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) continue;  // no area, no side
            s.tri.push_back(t);
            s.corner.push_back({indices[i], indices[i + 1], indices[i + 2]});
            s.sub.push_back(subMesh);
        }
    }
    return s;
}

void Index(Solid& s) {
    std::unordered_map<std::uint64_t, int> edges;
    s.bounds = Box{};
    for (const Double3& p : s.pos) s.bounds.Add(p);
    for (int f = 0; f < s.Faces(); ++f) {
        const auto& t = s.tri[std::size_t(f)];
        const Double3 &a = s.pos[std::size_t(t[0])], &b = s.pos[std::size_t(t[1])], &c = s.pos[std::size_t(t[2])];
        Double3 n = Cross(b - a, c - a);
        const double length = Length(n);
        n = length > 0 ? n * (1.0 / length) : Double3{};
        s.normal.push_back(n);
        s.offset.push_back(Dot(n, a));
        Box box;
        box.Add(a);
        box.Add(b);
        box.Add(c);
        s.box.push_back(box);
        std::array<int, 3> triEdge{};
        for (int k = 0; k < 3; ++k) {
            const int u = std::min(t[std::size_t(k)], t[std::size_t((k + 1) % 3)]);
            const int v = std::max(t[std::size_t(k)], t[std::size_t((k + 1) % 3)]);
            // The smaller index goes first so that both directions of an edge find one entry: 9 ->
            // 4 and 4 -> 9 both give (4, 9).
            auto [it, added] = edges.try_emplace(std::uint64_t(u) << 32 | std::uint32_t(v), int(s.edgeVerts.size()));
            if (added) {
                s.edgeVerts.push_back({u, v});
                s.edgeFaces.push_back({f, -1});
            } else if (s.edgeFaces[std::size_t(it->second)][1] < 0) {
                s.edgeFaces[std::size_t(it->second)][1] = f;
            }
            triEdge[std::size_t(k)] = it->second;
        }
        s.triEdge.push_back(triEdge);
    }
    // A plane grows from its largest face over neighbours whose corners all lie in it,
    // to within what float corners can hold; slivers join the plane they lie in.
    std::vector<double> area(std::size_t(s.Faces()));
    std::vector<int> order(std::size_t(s.Faces()));
    for (int f = 0; f < s.Faces(); ++f) {
        const auto& t = s.tri[std::size_t(f)];
        area[std::size_t(f)] = Length(Cross(s.pos[std::size_t(t[1])] - s.pos[std::size_t(t[0])],
                                            s.pos[std::size_t(t[2])] - s.pos[std::size_t(t[0])]));
        order[std::size_t(f)] = f;
    }
    // Equal areas stay in face order, so the same input gives the same planes.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return area[std::size_t(x)] > area[std::size_t(y)]; });
    const double tolerance = 1e-7 * Length(s.bounds.max - s.bounds.min);
    s.planeOf.assign(std::size_t(s.Faces()), -1);
    std::vector<int> open;
    for (int seed : order) {
        if (s.planeOf[std::size_t(seed)] >= 0) continue;
        const int plane = int(s.planeFace.size());
        s.planeFace.push_back(seed);
        s.planeOf[std::size_t(seed)] = plane;
        const Double3 n = s.normal[std::size_t(seed)];
        const double d = s.offset[std::size_t(seed)];
        open.assign(1, seed);
        // A face without area has no direction to grow in, so as a seed it keeps a plane to
        // itself.
        while (!open.empty() && area[std::size_t(seed)] > 0.0) {
            const int f = open.back();
            open.pop_back();
            for (int e : s.triEdge[std::size_t(f)])
                for (int g : s.edgeFaces[std::size_t(e)]) {
                    // Faces turned against the seed are refused; one without area has a zero
                    // normal, gives 0 and may still join.
                    if (g < 0 || s.planeOf[std::size_t(g)] >= 0 || Dot(s.normal[std::size_t(g)], n) < 0.0) continue;
                    bool flat = true;
                    // Measured against the seed's plane and not the neighbour's, so small tilts
                    // cannot add up around a curved surface. Bounds with a diagonal of 10 allow
                    // 1e-6.
                    for (int v : s.tri[std::size_t(g)]) flat &= std::abs(Dot(n, s.pos[std::size_t(v)]) - d) <= tolerance;
                    if (!flat) continue;
                    s.planeOf[std::size_t(g)] = plane;
                    open.push_back(g);
                }
        }
    }
}

std::vector<Tri> Triangles(const Solid& s) {
    std::vector<Tri> out;
    for (int f = 0; f < s.Faces(); ++f) {
        Tri t;
        for (int k = 0; k < 3; ++k) t.c[k] = s.pos[std::size_t(s.tri[std::size_t(f)][std::size_t(k)])];
        t.box = s.box[std::size_t(f)];
        out.push_back(t);
    }
    return out;
}

}  // namespace engine::MeshBoolean::detail
