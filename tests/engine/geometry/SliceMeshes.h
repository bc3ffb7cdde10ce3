#pragma once
// Closed meshes for slicing: a sheet whose top and bottom are grids (so a cut crosses
// many triangles) and prisms of any simple outline, such as a notched sheet. Every
// face winds outwards; neighbouring faces share their edge points, without T-joints.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace engine::test {

class MeshWriter {
public:
    // A flat quad a b c d (in order round its edge), wound to face `outward`.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, Vector2 ua = {0, 0}, Vector2 ub = {1, 0},
              Vector2 uc = {1, 1}, Vector2 ud = {0, 1}) {
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f) {
            std::swap(b, d);
            std::swap(ub, ud);
        }
        const auto base = std::uint32_t(points.size());
        for (auto [p, t] : {std::pair{a, ua}, {b, ub}, {c, uc}, {d, ud}}) {
            points.push_back(p);
            normals.push_back(outward);
            uv.push_back(t);
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
        const auto base = std::uint32_t(points.size());
        for (const Vector3& p : {a, b, c}) {
            points.push_back(p);
            normals.push_back(outward);
            uv.push_back({p.x, p.z});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    Mesh Build() const {
        Mesh mesh;
        mesh.SetVertices(points);
        mesh.SetNormals(normals);
        mesh.SetUv(uv);
        mesh.SetTriangles(indices);
        return mesh;
    }

private:
    std::vector<Vector3> points, normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> indices;
};

// width along X, depth along Z, centred; cells x cells quads on the top and the
// bottom (uv 0..1 across each), the sides cut at the same points.
inline Mesh GridSheet(float width, float depth, float thickness, int cells) {
    MeshWriter w;
    const float h = thickness * 0.5f;
    auto at = [&](int i, int j, float y) {
        return Vector3(width * (float(i) / cells - 0.5f), y, depth * (float(j) / cells - 0.5f));
    };
    auto uvAt = [&](int i, int j) { return Vector2(float(i) / cells, float(j) / cells); };
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j)
            for (float y : {h, -h})
                w.Quad(at(i, j, y), at(i + 1, j, y), at(i + 1, j + 1, y), at(i, j + 1, y), Vector3(0, y > 0 ? 1.0f : -1.0f, 0),
                       uvAt(i, j), uvAt(i + 1, j), uvAt(i + 1, j + 1), uvAt(i, j + 1));
    for (int k = 0; k < cells; ++k) {
        w.Quad(at(k, 0, -h), at(k + 1, 0, -h), at(k + 1, 0, h), at(k, 0, h), Vector3::back);
        w.Quad(at(k, cells, -h), at(k + 1, cells, -h), at(k + 1, cells, h), at(k, cells, h), Vector3::forward);
        w.Quad(at(0, k, -h), at(0, k + 1, -h), at(0, k + 1, h), at(0, k, h), Vector3::left);
        w.Quad(at(cells, k, -h), at(cells, k + 1, -h), at(cells, k + 1, h), at(cells, k, h), Vector3::right);
    }
    return w.Build();
}

// A notched sheet: the outline (0,0) (3,0) (3,2) (2,2) (2,1) (1,1) (1,2) (0,2) in the
// XZ plane, from y = -0.1 to 0.1. Area 5, volume 1.
inline Mesh NotchedSheet() {
    const std::vector<Vector2> outline{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::uint32_t fan[][3] = {{0, 1, 4}, {0, 4, 5}, {1, 2, 3}, {1, 3, 4}, {0, 5, 6}, {0, 6, 7}};
    const float h = 0.1f;
    auto at = [&](size_t i, float y) { return Vector3(outline[i].x, y, outline[i].y); };
    MeshWriter w;
    for (const auto& t : fan) {
        w.Triangle(at(t[0], h), at(t[1], h), at(t[2], h), Vector3::up);
        w.Triangle(at(t[0], -h), at(t[1], -h), at(t[2], -h), Vector3::down);
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t j = (i + 1) % outline.size();
        const Vector2 d = outline[j] - outline[i];
        w.Quad(at(i, -h), at(j, -h), at(j, h), at(i, h), Vector3(d.y, 0, -d.x).Normalized());
    }
    return w.Build();
}

}  // namespace engine::test
