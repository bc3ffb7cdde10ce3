/*
 * Stores the vertex channels and index lists and keeps the bounds and version in step with them.
 * Each successful change ends in Changed, directly or through RecalculateBounds or SetNormals, and
 * a refused one leaves the version alone. Vertices go in before triangles, because SetTriangles
 * checks indices against the vertices present at that moment.
 */
#include "engine/render/Mesh.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> value) {
    vertices = std::move(value);
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> value) {
    normals = std::move(value);
    Changed();
}

void Mesh::SetUv(std::vector<Vector2> value) {
    uv = std::move(value);
    Changed();
}

void Mesh::SetUv2(std::vector<Vector2> value) {
    uv2 = std::move(value);
    Changed();
}

void Mesh::SetColors(std::vector<Color> value) {
    colors = std::move(value);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    subMeshes.resize(count < 0 ? 0 : static_cast<size_t>(count));
    Changed();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::uint32_t> none;
    if (subMesh < 0 || subMesh >= SubMeshCount()) return none;
    return subMeshes[static_cast<size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0) {
        LogError("Mesh '" + name + "': no sub-mesh " + std::to_string(subMesh));
        return false;
    }
    if (indices.size() % 3 != 0) {
        LogError("Mesh '" + name + "': " + std::to_string(indices.size()) +
                 " triangle indices is not a multiple of three");
        return false;
    }
    // All checks come before the first write, so a refused list leaves the old triangles and the
    // sub-mesh count untouched.
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) {
            LogError("Mesh '" + name + "': triangle index " + std::to_string(index) + " is past its " +
                     std::to_string(vertices.size()) + " vertices");
            return false;
        }
    }
    // Setting sub-mesh 2 on a mesh that has one gives three, with sub-mesh 1 empty.
    if (subMesh >= SubMeshCount()) subMeshes.resize(static_cast<size_t>(subMesh) + 1);
    subMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
    Changed();
    return true;
}

std::vector<std::uint32_t> Mesh::Triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& list : subMeshes) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void Mesh::SetBounds(const Bounds& value) {
    bounds = value;
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
    } else {
        // Starts from a real vertex; starting from zero would stretch the box to the origin for a
        // mesh that lies away from it.
        Vector3 min = vertices.front(), max = vertices.front();
        for (const Vector3& v : vertices) {
            min = Vector3::Min(min, v);
            max = Vector3::Max(max, v);
        }
        bounds.SetMinMax(min, max);
    }
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size(), Vector3::zero);
    for (const auto& list : subMeshes) {
        // Written as i + 2 < size because size() - 2 would wrap round to a huge number on an empty
        // list.
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const Vector3& a = vertices[list[i]];
            const Vector3& b = vertices[list[i + 1]];
            const Vector3& c = vertices[list[i + 2]];
            // The cross product's length is twice the area: larger faces weigh more.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            // The unscaled face vector goes to all three corners. Legs of 2 and 2 at a right angle
            // add length 4, legs of 1 and 1 add 1, so the larger face pulls a shared normal four
            // times as hard.
            for (size_t k = 0; k < 3; ++k) sums[list[i + k]] += face;
        }
    }
    // Divided by hand: tiny meshes have face sums below Normalize's 1e-5 cut-off.
    for (Vector3& n : sums) {
        const float length = n.Magnitude();
        // A vertex that no triangle uses, or whose faces cancel out, has length 0 and keeps a zero
        // normal instead of dividing by zero.
        n = length > 0.0f ? n / length : Vector3::zero;
    }
    SetNormals(std::move(sums));
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    // Back to one empty sub-mesh, as in a new mesh. The name stays, and the version keeps rising
    // rather than restarting, so the device sees the change.
    subMeshes.assign(1, {});
    bounds = {};
    Changed();
}

}  // namespace engine
