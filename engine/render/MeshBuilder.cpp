/*
 * Collects vertices in parallel lists and joins them by index into triangles, which Build turns
 * into a Mesh. Shapes add their vertices first, then call Triangle, TriangleFacing or Grid with
 * the indices Add returned; Lathe does both for a surface of revolution. All triangles pass
 * through Triangle, which drops the collapsed ones.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine::MeshKit {

std::uint32_t MeshBuilder::Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return Count() - 1;
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto same = [this](std::uint32_t i, std::uint32_t j) {
        // Squared distance: corners closer than 1e-7 count as one place, even when their indices
        // differ.
        return (positions[i] - positions[j]).SqrMagnitude() < 1e-14f;
    };
    if (same(a, b) || same(b, c) || same(a, c)) return;
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::TriangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& towards) {
    const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    // Swapping two corners reverses the winding and so flips the face normal. A face at right
    // angles to towards keeps the order given.
    if (Vector3::Dot(face, towards) < 0.0f) std::swap(b, c);
    Triangle(a, b, c);
}

void MeshBuilder::Grid(std::uint32_t first, int columns, int rows) {
    const auto at = [&](int column, int row) {
        // A row holds columns + 1 vertices: with 4 columns, column 1 of row 2 is first + 11.
        return first + static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t bl = at(column, row), tl = at(column, row + 1);
            const std::uint32_t tr = at(column + 1, row + 1), br = at(column + 1, row);
            Triangle(bl, tl, tr);
            Triangle(bl, tr, br);
        }
    }
}

Mesh MeshBuilder::Build(std::string name) {
    Mesh mesh;
    mesh.name = std::move(name);
    // Vertices go in before the indices, which SetTriangles checks against them. The lists are
    // moved out, so a builder is good for one Build.
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetUv(std::move(uvs));
    mesh.SetTriangles(std::move(indices));
    return mesh;
}

void Lathe(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int sides) {
    const std::uint32_t first = builder.Count();
    for (const ProfilePoint& p : profile) {
        // One column more than sides: the seam's vertices exist twice, with u = 0 and u = 1, so
        // the texture does not run backwards across the last face.
        for (int i = 0; i <= sides; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(sides);
            // The seam's last column lands exactly on the first, so the ring closes.
            const float angle = i == sides ? 0.0f : u * 2.0f * Mathf::PI;
            const float c = std::cos(angle), s = std::sin(angle);
            // The profile normal's x is its radial part, so it turns with the angle just as the
            // radius does, while y stays.
            builder.Add({p.radius * c, p.y, p.radius * s}, Vector3(p.normal.x * c, p.normal.y, p.normal.x * s),
                        {u, p.v});
        }
    }
    // Rows lie between profile points: 5 points make 4 rows, and a single point makes none.
    builder.Grid(first, sides, static_cast<int>(profile.size()) - 1);
}

Mesh Refuse(const std::string& shape, const std::string& why) {
    LogError("MeshKit::" + shape + ": " + why);
    Mesh empty;
    empty.name = shape;
    return empty;
}

}  // namespace engine::MeshKit
