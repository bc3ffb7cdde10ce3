#pragma once
// Procedural meshes for the game's props: covers, sheets, cans, springs, threads.
// Every mesh is centred on the origin unless said otherwise, has unit normals that
// point outwards and uv in [0, 1]. Round shapes stand on the Y axis; a ring's angle runs
// from +X towards +Z, and uv.x follows it (0 at +X).
//
// Bad sizes (zero or negative, fewer than two path points) give an empty mesh and one
// log line.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine::MeshKit {

// How a box lays its six faces out in texture space.
enum class BoxUv {
    // Each face covers the whole 0..1 square, seen from outside with:
    //   +Y (top)    u = +X, v = +Z   (the cover: a 1024² painting maps onto the top face)
    //   -Y (bottom) u = +X, v = -Z
    //   -Z (front)  u = +X, v = +Y      +Z (back)  u = -X, v = +Y
    //   +X (right)  u = +Z, v = +Y      -X (left)  u = -Z, v = +Y
    PerFace,
    // One cross-shaped unwrap in a single 0..1 square, texels square: a middle row of
    // -X, -Z, +X, +Z (left to right, height = size.y), +Y above -Z and -Y below it. Faces
    // keep the orientations above, so neighbouring faces meet edge to edge.
    Unwrap,
};

// size: full edge lengths. Each face is its own four vertices (hard edges).
Mesh Box(const Vector3& size = Vector3::one, BoxUv uv = BoxUv::PerFace);

// A box whose edges and corners are rounded by radius (clamped to half the smallest
// size) with segments steps per quarter round. Each face's 0..1 uv square spans its
// flat part and the half of each bevel next to it.
Mesh RoundedBox(const Vector3& size, float radius, int segments, BoxUv uv = BoxUv::PerFace);

// Where the top face (+Y) of a box of this size lies in the Unwrap layout, in uv: the
// part of a painted box's texture that shows on its top.
Rect UnwrapTop(const Vector3& size);

// In the XY plane facing -Z (towards a camera that looks along +Z); u = +X, v = +Y.
Mesh Quad(const Vector2& size = Vector2::one);

// Along Y, with flat caps (uv planar on the caps; on the side u around, v up).
Mesh Cylinder(float radius, float height, int sides = 24);

// uv: u around (longitude), v from the south pole (0) to the north pole (1).
Mesh Sphere(float radius, int longitudeSegments = 24, int latitudeSegments = 16);

// Along Y; height is the full length, hemispheres included (at least 2 · radius).
// capRings: latitude steps per hemisphere. v runs from the bottom (0) to the top (1).
Mesh Capsule(float radius, float height, int sides = 24, int capRings = 8);

// A round tube swept along points (consecutive duplicates are dropped), flat end caps
// when capEnds. Vertices: one ring of sides + 1 per point first (u around, v the
// fraction of the length), then the caps.
Mesh Tube(const std::vector<Vector3>& points, float radius, int sides = 12, bool capEnds = true);

// A spring coil around Y: coil radius, rise per turn (pitch), turns (may be
// fractional) and the wire's radius. The centre line starts at angle 0 (on +X) at
// y = -pitch · turns / 2 and climbs to +pitch · turns / 2. Built as a Tube.
Mesh Helix(float radius, float pitch, float turns, float wireRadius, int segmentsPerTurn = 32,
           int sides = 8);

}  // namespace engine::MeshKit
