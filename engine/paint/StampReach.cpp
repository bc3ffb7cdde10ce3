/*
 * Works out which texels of a triangle a world-space sphere or oriented box could touch, and the
 * object-space box used to look such triangles up. For texels, the triangle's plane is placed in
 * the world, the uv range where it meets the shape is found, and that range is rounded outward.
 * The triangle's outline is ignored, so Stamp::RunOver clips the result to the triangle's own
 * texels.
 */
#include "engine/paint/StampReach.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Double3.h"

namespace engine {

namespace {

using D3 = Double3;

// The triangle's plane in the world: a point at uv (0, 0) and the steps per unit of u and v.
struct WorldPlane {
    D3 origin, du, dv;
    double h00 = 0, h01 = 0, h11 = 0, det = 0;  // the metric of uv on the plane

    WorldPlane(const SurfaceMap::Triangle& t, const Matrix4x4& toWorld)
        : origin(toWorld.MultiplyPoint3x4(t.origin)),
          du(toWorld.MultiplyVector(t.dPdu)),
          dv(toWorld.MultiplyVector(t.dPdv)) {
        h00 = Dot(du, du), h01 = Dot(du, dv), h11 = Dot(dv, dv);
        // Squared area of the parallelogram du and dv span; Uv and Sphere divide by it, so Flat
        // has to be checked first.
        det = h00 * h11 - h01 * h01;
    }
    // The negated comparison makes a NaN determinant count as flat too.
    bool Flat() const { return !(det > 1e-30); }
    // The uv of a point on the plane.
    void Uv(const D3& p, double& u, double& v) const {
        D3 d = p - origin;
        double gu = Dot(du, d), gv = Dot(dv, d);
        u = (h11 * gu - h01 * gv) / det;
        v = (h00 * gv - h01 * gu) / det;
    }
};

// Texels whose centres fall in the uv box, with one texel to spare against rounding.
TexelRect Texels(const SurfaceMap& map, double u0, double u1, double v0, double v1) {
    // With 8 texels, u from 0.25 to 0.5 becomes 1.5 to 3.5 in centre units. Centres 2 and 3 lie
    // inside, and the spare texel on each side gives the half-open range 1 to 5.
    auto lo = [](double t, int size) { return std::clamp(int(std::ceil(t * size - 0.5)) - 1, 0, size); };
    auto hi = [](double t, int size) { return std::clamp(int(std::floor(t * size - 0.5)) + 2, 0, size); };
    TexelRect r{lo(u0, map.Width()), lo(v0, map.Height()), hi(u1, map.Width()), hi(v1, map.Height())};
    return r.Empty() ? TexelRect{} : r;
}

// Stands in when the plane can't be solved for uv: once clipped, it means testing all of the
// triangle's texels instead of missing some.
const TexelRect kEverything{0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

}  // namespace

TexelRect StampReach::Sphere(const SurfaceMap& map, const SurfaceMap::Triangle& triangle,
                             const Matrix4x4& toWorld, const Vector3& center, float radius) {
    WorldPlane plane(triangle, toWorld);
    if (plane.Flat()) return kEverything;
    // |origin + du·u + dv·v − center|² ≤ r² is an ellipse in uv; its box is exact.
    D3 d = plane.origin - D3(center);
    double gu = Dot(plane.du, d), gv = Dot(plane.dv, d);
    double i00 = plane.h11 / plane.det, i01 = -plane.h01 / plane.det, i11 = plane.h00 / plane.det;
    double cu = -(i00 * gu + i01 * gv), cv = -(i01 * gu + i11 * gv);
    // What is left of r² after the squared distance from the centre to the plane; negative means
    // the sphere misses it. With du and dv perpendicular and 2 long, radius 5 and distance 3, rest
    // is 16, i00 is 0.25 and hu is 2.
    double rest = double(radius) * radius - (Dot(d, d) + gu * cu + gv * cv);
    if (rest < 0) return {};
    double hu = std::sqrt(rest * i00), hv = std::sqrt(rest * i11);
    return Texels(map, cu - hu, cu + hu, cv - hv, cv + hv);
}

TexelRect StampReach::Box(const SurfaceMap& map, const SurfaceMap::Triangle& triangle, const Matrix4x4& toWorld,
                          const Vector3& center, const Vector3 axes[3], const Vector3& halfSize) {
    WorldPlane plane(triangle, toWorld);
    if (plane.Flat()) return kEverything;
    // Where the box's edges cross the plane bounds the part of the plane inside it.
    D3 normal = Cross(plane.du, plane.dv);
    D3 corners[8];
    double side[8];
    for (int i = 0; i < 8; ++i) {
        corners[i] = D3(center) + D3(axes[0]) * (i & 1 ? halfSize.x : -halfSize.x) +
                     D3(axes[1]) * (i & 2 ? halfSize.y : -halfSize.y) + D3(axes[2]) * (i & 4 ? halfSize.z : -halfSize.z);
        // The normal isn't unit length, which is fine because only signs and ratios of side are
        // used.
        side[i] = Dot(normal, corners[i] - plane.origin);
    }
    double u0 = std::numeric_limits<double>::infinity(), u1 = -u0, v0 = u0, v1 = -u0;
    auto add = [&](const D3& p) {
        double u, v;
        plane.Uv(p, u, v);
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    };
    for (int i = 0; i < 8; ++i) {
        if (side[i] == 0) add(corners[i]);
        for (int bit = 1; bit < 8; bit <<= 1) {
            // Corners whose indices differ in one bit share an edge, and setting a clear bit
            // visits each edge once.
            int j = i | bit;
            if (j == i || (side[i] > 0) == (side[j] > 0) || side[i] == 0 || side[j] == 0) continue;
            // Sides of 3 and -1 put the crossing 3 / 4 of the way from corner i to corner j.
            add(corners[i] + (corners[j] - corners[i]) * (side[i] / (side[i] - side[j])));
        }
    }
    if (u0 > u1) return {};
    return Texels(map, u0, u1, v0, v1);
}

void StampReach::SphereInObject(const Matrix4x4& toObject, const Vector3& center, float radius, Vector3& min,
                                Vector3& max) {
    Vector3 c = toObject.MultiplyPoint3x4(center), extents;
    // A sphere's reach along an object axis is the radius times the length of that matrix row,
    // which holds under rotation and uneven scale.
    for (int row = 0; row < 3; ++row)
        extents[row] = radius * Vector3(toObject(row, 0), toObject(row, 1), toObject(row, 2)).Magnitude();
    min = c - extents;
    max = c + extents;
}

void StampReach::BoxInObject(const Matrix4x4& toObject, const Vector3& center, const Vector3 axes[3],
                             const Vector3& halfSize, Vector3& min, Vector3& max) {
    Vector3 c = toObject.MultiplyPoint3x4(center), extents;
    for (int a = 0; a < 3; ++a) {
        Vector3 step = toObject.MultiplyVector(axes[a] * halfSize[a]);
        extents += Vector3(std::fabs(step.x), std::fabs(step.y), std::fabs(step.z));
    }
    min = c - extents;
    max = c + extents;
}

}  // namespace engine
