#pragma once
// Triangulates the cross-section of a sliced mesh: closed loops of points in the
// plane (outer outlines and holes, any number, not necessarily convex) become
// triangles whose winding gives the wanted normal.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// loops: indices into points, each loop closed implicitly. Loops that wind
// anticlockwise (positive area) are outlines, the others holes inside the smallest
// outline around them. Returns three indices per triangle, each anticlockwise.
std::vector<std::uint32_t> TriangulateLoops(const std::vector<Vector2>& points,
                                            const std::vector<std::vector<std::uint32_t>>& loops);

}  // namespace engine
