#pragma once
// A flat sheet of many thin strips across x, lying in the xz plane and facing up, so the
// bend modifier can curl or roll it smoothly (the transfer sheet, the cover-picture roll).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace bindery::content {

inline std::shared_ptr<engine::Mesh> BendableSheet(std::string name, float width, float depth, int segments) {
    std::vector<engine::Vector3> points, normals;
    std::vector<engine::Vector2> uv;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i <= segments; ++i) {
            const float u = float(i) / float(segments);
            points.push_back({(u - 0.5f) * width, 0.0f, (float(row) - 0.5f) * depth});
            normals.push_back(engine::Vector3::up);
            uv.push_back({u, float(row)});
        }
    std::vector<std::uint32_t> indices;
    const auto next = std::uint32_t(segments + 1);
    for (std::uint32_t i = 0; i < std::uint32_t(segments); ++i) {
        indices.insert(indices.end(), {i, i + next, i + 1});
        indices.insert(indices.end(), {i + 1, i + next, i + next + 1});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    mesh->SetVertices(std::move(points));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

}  // namespace bindery::content
