#pragma once
// Orientation of a point against the plane through three points, decided exactly: a
// fast floating-point answer when its error bound allows, else the determinant in
// exact expansion arithmetic. Mesh booleans take their topological decisions here so
// that rounding never puts one point on both sides of a plane.
#include "engine/math/Double3.h"

namespace engine::ExactPredicates {

// Sign (-1, 0, +1) of (p - a) . ((b - a) x (c - a)): positive when p lies on the side
// the normal Cross(b - a, c - a) points to.
int Orient3D(const Double3& a, const Double3& b, const Double3& c, const Double3& p);

}  // namespace engine::ExactPredicates
