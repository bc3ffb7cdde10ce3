#pragma once
// For every texel of a paint texture, the point of the mesh's surface that the texel
// shows: made once per mesh by rasterising its triangles in uv space. Stamps test these
// points against their shape, so painting in texture space matches the 3D stamp.
//
// Texels that no triangle covers are empty, except a ring `padding` texels wide around
// each uv island: those take the plane of the neighbouring triangle, so that filtering
// at the island's edge shows paint rather than the unpainted border.
//
// A texel keeps only its triangle and normal (8 bytes): its point lies on that
// triangle's plane at the texel's centre, so it is worked out when asked for rather
// than stored (12 MB less for a 1024² map).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/paint/TexelRect.h"
#include "engine/render/Mesh.h"

namespace engine {

class SurfaceMap {
public:
    struct Texel {
        std::int32_t triangle = -1;   // the triangle showing it; -1 for an empty texel
        std::int8_t normal[3] = {};   // object-space unit normal, times 127
        std::uint8_t padded = 0;      // 1: in the ring around an island, not covered itself

        bool Empty() const { return triangle < 0; }
        Vector3 Normal() const { return Vector3(normal[0], normal[1], normal[2]) / 127.0f; }
    };

    // A triangle's plane as a function of uv: position = origin + dPdu * u + dPdv * v.
    struct Triangle {
        Vector3 origin, dPdu, dPdv;
        TexelRect texels;             // the texels it shows, ring included
        Vector3 boundsMin, boundsMax;  // around their positions
    };

    // Every sub-mesh's triangles over width x height texels. A mesh without uv gives a
    // map of empty texels and a log line; so do sizes below 1. Where triangles overlap in
    // uv the first one keeps the texel (logged once per map).
    static std::shared_ptr<const SurfaceMap> Build(const Mesh& mesh, int width, int height, int padding = 2);

    int Width() const { return width; }
    int Height() const { return height; }
    const Texel& At(int x, int y) const { return texels[size_t(y) * size_t(width) + size_t(x)]; }
    const std::vector<Texel>& Texels() const { return texels; }
    const std::vector<Triangle>& Triangles() const { return triangles; }
    // The uv of a texel's centre.
    Vector2 Uv(int x, int y) const { return {(x + 0.5f) / float(width), (y + 0.5f) / float(height)}; }
    // The object-space point the texel at (x, y) shows; the texel must not be empty.
    Vector3 Position(const Texel& texel, int x, int y) const {
        const Triangle& tri = triangles[size_t(texel.triangle)];
        const Vector2 uv = Uv(x, y);
        return tri.origin + tri.dPdu * uv.x + tri.dPdv * uv.y;
    }

    // The triangles (indices into Triangles()) whose texels may show a point inside the
    // object-space box [min, max], each once.
    std::vector<int> TrianglesNear(const Vector3& min, const Vector3& max) const;

private:
    void BuildGrid();
    // The grid cells, per axis, that the box [min, max] reaches.
    void CellRange(const Vector3& min, const Vector3& max, int from[3], int to[3]) const;

    int width = 0, height = 0;
    std::vector<Texel> texels;
    std::vector<Triangle> triangles;

    // A uniform grid over the surface points; each cell lists the triangles whose
    // bounds reach into it.
    Vector3 gridMin;
    float cellSize = 1.0f;
    int cells[3] = {0, 0, 0};
    std::vector<int> cellStart;  // cells + 1 offsets into cellTriangles
    std::vector<int> cellTriangles;
};

}  // namespace engine
