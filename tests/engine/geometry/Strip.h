#pragma once
// A flat strip for bending: x from 0 to length in `segments` steps, two rows at
// z = -0.5 and z = +0.5, lying in the XZ plane facing +Y.
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::test {

inline Mesh Strip(float length = 2.0f, int segments = 8) {
    std::vector<Vector3> points, normals;
    std::vector<Vector2> uv;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i <= segments; ++i) {
            float t = float(i) / float(segments);
            points.push_back({t * length, 0.0f, row - 0.5f});
            normals.push_back(Vector3::up);
            uv.push_back({t, float(row)});
        }
    std::vector<std::uint32_t> indices;
    const auto next = std::uint32_t(segments + 1);
    for (std::uint32_t i = 0; i < std::uint32_t(segments); ++i) {
        indices.insert(indices.end(), {i, i + next, i + 1});
        indices.insert(indices.end(), {i + 1, i + next, i + next + 1});
    }
    Mesh mesh;
    mesh.name = "Strip";
    mesh.SetVertices(points);
    mesh.SetNormals(normals);
    mesh.SetUv(uv);
    mesh.SetTriangles(indices);
    return mesh;
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::test
