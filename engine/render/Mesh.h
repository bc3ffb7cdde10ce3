#pragma once
// Triangle meshes on the CPU: vertex channels, sub-meshes as index lists and bounds.
// No GL here: physics, painting and geometry read meshes too. Every change bumps
// Version() so that the render device knows to upload again.
//
// Winding: a triangle's front is the side from which its corners run clockwise
// (left-handed space), so the face normal is Cross(b - a, c - a).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/GpuCache.h"

namespace engine {

class Mesh {
public:
    std::string name;

    // Channels other than vertices may be empty (normals then read as zero, uv as
    // zero, colours as white); when set they hold one entry per vertex.
    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& Uv() const { return uv; }
    // Second coordinate set; the particle shader reads it as each corner's offset in
    // view space.
    const std::vector<Vector2>& Uv2() const { return uv2; }
    const std::vector<Color>& Colors() const { return colors; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }

    // Also recomputes the bounds from the new vertices.
    void SetVertices(std::vector<Vector3> value);
    void SetNormals(std::vector<Vector3> value);
    void SetUv(std::vector<Vector2> value);
    void SetUv2(std::vector<Vector2> value);
    void SetColors(std::vector<Color> value);

    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // Grows with empty index lists or drops the last ones.
    void SetSubMeshCount(int count);
    // Empty for a sub-mesh that does not exist.
    const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
    // Three indices per triangle. Refused with a log line (and false) when the count is
    // not a multiple of three or an index is past the vertices; the sub-mesh count grows
    // to hold subMesh.
    bool SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    // Every sub-mesh's indices, in sub-mesh order.
    std::vector<std::uint32_t> Triangles() const;

    Bounds GetBounds() const { return bounds; }
    // Overrides the box until the next SetVertices or RecalculateBounds.
    void SetBounds(const Bounds& value);
    void RecalculateBounds();
    // Smooth normals per vertex: the area-weighted sum of its triangles' face normals.
    // Vertices are not merged, so split vertices keep hard edges.
    void RecalculateNormals();
    void Clear();

    std::uint64_t Version() const { return version; }
    // For the render device only.
    GpuCache& Gpu() const { return gpu; }

private:
    void Changed() { ++version; }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<std::vector<std::uint32_t>> subMeshes{1};
    Bounds bounds;
    std::uint64_t version = 1;
    mutable GpuCache gpu;
};

}  // namespace engine
