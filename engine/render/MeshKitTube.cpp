// Tubes swept along a path, and the spring coil built on them.
#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"

namespace engine::MeshKit {
namespace {

// Some unit vector perpendicular to the unit vector t.
Vector3 Perpendicular(const Vector3& t) {
    // Crossing t with a nearly parallel vector gives almost zero, which has no reliable direction,
    // so a steep t is crossed with right instead of up.
    const Vector3 helper = std::abs(t.y) < 0.99f ? Vector3::up : Vector3::right;
    return Vector3::Cross(t, helper).Normalized();
}

void EndCap(MeshBuilder& builder, const Vector3& centre, const Vector3& n, const Vector3& b, const Vector3& facing,
            float radius, int sides) {
    const std::uint32_t middle = builder.Add(centre, facing, {0.5f, 0.5f});
    for (int k = 0; k <= sides; ++k) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(sides);
        const float c = std::cos(angle), s = std::sin(angle);
        builder.Add(centre + (n * c + b * s) * radius, facing, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    // Triangles share the middle vertex; the rim's repeated last vertex closes the fan.
    for (int k = 0; k < sides; ++k) {
        const std::uint32_t a = middle + 1 + static_cast<std::uint32_t>(k);
        builder.TriangleFacing(middle, a, a + 1, facing);
    }
}

}  // namespace

Mesh Tube(const std::vector<Vector3>& points, float radius, int sides, bool capEnds) {
    if (!(radius > 0.0f)) return Refuse("Tube", "radius must be positive");
    std::vector<Vector3> path;
    // Each point is compared with the last one kept. Steps of 1e-6 or less are dropped, so
    // neighbours in path differ and along.back(), a divisor below, stays above 0.
    for (const Vector3& p : points)
        if (path.empty() || (p - path.back()).SqrMagnitude() > 1e-12f) path.push_back(p);
    if (path.size() < 2) return Refuse("Tube", "needs at least two distinct points");
    sides = std::max(sides, 3);

    const size_t count = path.size();
    std::vector<float> along(count, 0.0f);
    for (size_t i = 1; i < count; ++i) along[i] = along[i - 1] + Vector3::Distance(path[i - 1], path[i]);

    MeshBuilder builder;
    Vector3 firstN, firstB, lastN, lastB, firstT, lastT;
    Vector3 n;
    for (size_t i = 0; i < count; ++i) {
        // An inner ring faces along the line from the previous point to the next, which spreads
        // the bend over both segments; the two end rings use their single segment.
        Vector3 t = (path[std::min(i + 1, count - 1)] - path[i == 0 ? 0 : i - 1]).Normalized();
        if (t.SqrMagnitude() < 0.5f) t = (path[i] - path[i - 1]).Normalized();  // the path turns right back
        // Parallel transport: carry the previous ring's normal over, so the tube does not twist.
        n = i == 0 ? Perpendicular(t) : (n - t * Vector3::Dot(n, t)).Normalized();
        // Nothing is left of the old normal when the path turns to run along it: n = (1, 0, 0)
        // with t = (1, 0, 0) projects to zero. A new perpendicular is picked then, unrelated to
        // the previous ring.
        if (n.SqrMagnitude() < 0.5f) n = Perpendicular(t);
        // Seen from outside with the path running up, angle grows to the right (towards b).
        const Vector3 b = Vector3::Cross(n, t);
        // k = sides repeats the position of k = 0 but with u = 1, so the last strip's texture runs
        // on to the seam instead of back to 0.
        for (int k = 0; k <= sides; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(sides);
            const float angle = u * 2.0f * Mathf::PI;
            const Vector3 out = n * std::cos(angle) + b * std::sin(angle);
            // v is the share of the path's length, not of its point count: points at distances 0,
            // 1 and 4 get v = 0, 0.25 and 1.
            builder.Add(path[i] + out * radius, out, {u, along[i] / along.back()});
        }
        if (i == 0) {
            firstN = n;
            firstB = b;
            firstT = t;
        }
        lastN = n;
        lastB = b;
        lastT = t;
    }
    // The grid counts on the rings being the builder's first vertices, sides + 1 in each, so the
    // caps are added only afterwards.
    builder.Grid(0, sides, static_cast<int>(count) - 1);
    if (capEnds) {
        // The path leaves the first point along firstT, so the outside of that end is the opposite
        // way.
        EndCap(builder, path.front(), firstN, firstB, -firstT, radius, sides);
        EndCap(builder, path.back(), lastN, lastB, lastT, radius, sides);
    }
    return builder.Build("Tube");
}

Mesh Helix(float radius, float pitch, float turns, float wireRadius, int segmentsPerTurn, int sides) {
    if (!(radius > 0.0f && turns > 0.0f && wireRadius > 0.0f && pitch >= 0.0f))
        return Refuse("Helix", "radius, turns and wire radius must be positive and pitch not negative");
    // 2.5 turns at 12 segments make 30 steps, hence 31 points. Rounding up keeps the steps at
    // least as fine as asked.
    const int steps = std::max(2, static_cast<int>(std::ceil(turns * static_cast<float>(std::max(segmentsPerTurn, 3)))));
    const float length = pitch * turns;
    std::vector<Vector3> points;
    for (int i = 0; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        const float angle = f * turns * 2.0f * Mathf::PI;
        // The coil is centred on y = 0: pitch 0.5 over 3 turns gives length 1.5, running from
        // -0.75 to 0.75.
        points.push_back({radius * std::cos(angle), -0.5f * length + f * length, radius * std::sin(angle)});
    }
    Mesh mesh = Tube(points, wireRadius, sides, true);
    mesh.name = "Helix";
    return mesh;
}

}  // namespace engine::MeshKit
