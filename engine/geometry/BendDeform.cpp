/*
 * Bends points and normals along a circular arc. The constructor boils the settings and the box
 * down to a shift, an interval, a fixed place in it and a signed curvature; Point and Normal only
 * read these, so one Bender serves a whole mesh. Both clamp to the interval, which keeps the turn
 * constant past its ends.
 */
#include "engine/geometry/BendDeform.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

bool BendSettings::operator==(const BendSettings& o) const {
    return axis == o.axis && angle == o.angle && doRegion == o.doRegion && from == o.from && to == o.to &&
           Same(offset, o.offset) && Same(gizmoPosition, o.gizmoPosition);
}

Bender::Bender(const BendSettings& s, const Bounds& sourceBounds)
    : along((static_cast<int>(s.axis) + 1) % 3),
      radial((static_cast<int>(s.axis) + 2) % 3),
      shift(s.offset - s.gizmoPosition) {
    if (s.doRegion) {
        // The limits may come in either order; clamp needs lo <= hi.
        lo = std::min(s.from, s.to);
        hi = std::max(s.from, s.to);
    } else {
        // The box is in mesh space, so it takes the shift; from and to are already in the bend
        // frame.
        lo = double(sourceBounds.Min()[along]) + shift[along];
        hi = double(sourceBounds.Max()[along]) + shift[along];
    }
    // Region 2..5 gives 2, region -1..3 gives 0.
    pivot = std::clamp(0.0, lo, hi);
    // An empty region leaves curvature 0, so Point returns before dividing by it.
    if (hi > lo && s.angle != 0.0f) curvature = double(s.angle) * Mathf::Deg2Rad / (hi - lo);
}

double Bender::Turn(double u) const { return curvature * (std::clamp(u, lo, hi) - pivot); }

Vector3 Bender::Point(const Vector3& point) const {
    if (!Bends()) return point;
    Vector3 q = point + shift;
    const double u = q[along], v = q[radial];
    const double inside = std::clamp(u, lo, hi);
    const double beyond = u - inside;  // straight on past the region's ends
    const double phi = curvature * (inside - pivot);
    const double radius = 1.0 / curvature;
    const double s = std::sin(phi), c = std::cos(phi);
    // On the circle of the bend; 1 - cos written as 2 sin² keeps gentle bends exact.
    const double half = std::sin(0.5 * phi);
    // With 90 degrees over 0..2, radius is about 1.273; u = 2, v = 0 lands at (1.273, 1.273).
    const double bentU = pivot + (radius - v) * s + beyond * c;
    const double bentV = radius * 2.0 * half * half + v * c + beyond * s;
    q[along] = static_cast<float>(bentU);
    q[radial] = static_cast<float>(bentV);
    return q - shift;
}

Vector3 Bender::Normal(const Vector3& point, const Vector3& normal) const {
    if (!Bends()) return normal;
    const double phi = Turn(double(point[along]) + shift[along]);
    const double s = std::sin(phi), c = std::cos(phi);
    Vector3 n = normal;
    n[along] = static_cast<float>(normal[along] * c - normal[radial] * s);
    n[radial] = static_cast<float>(normal[along] * s + normal[radial] * c);
    return n;
}

}  // namespace engine
