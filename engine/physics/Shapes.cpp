/*
 * Tests rays and swept spheres against boxes, triangles and spheres, working in double and
 * narrowing the results to float. A test writes its out parameters only when it returns true. The
 * sphere-triangle sweep takes the earliest of its face, edge and corner contacts, and leans on the
 * closest-point helper both for a touching start and to confirm the face contact. The sphere tests
 * leave the squared direction length out of their quadratics, so they depend on unit directions.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Double3.h"

namespace engine::shapes {

namespace {

using D3 = Double3;

constexpr double kInf = std::numeric_limits<double>::infinity();

D3 ClosestOnTriangle(const D3& p, const D3& a, const D3& b, const D3& c) {
    // Voronoi regions of the vertices, then the edges, then the face.
    D3 ab = b - a, ac = c - a, ap = p - a;
    // d1 to d6 are the dot products of the two edges at a with the vectors from each corner to p;
    // all the region tests below are built from them.
    double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    D3 bp = p - b;
    double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    double vc = d1 * d4 - d3 * d2;
    // A vc of zero or less puts p on the outer side of edge ab, and d1 / (d1 - d3) is its
    // projection along that edge. With a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,-2,0), d1
    // = 4 and d3 = -12, so the factor is 0.25 and the result (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    D3 cp = p - c;
    double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    double denom = 1.0 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Smallest t >= 0 with |m + t d| = r for a unit d, from outside the sphere only.
double EnterSphere(const D3& m, const D3& d, double r) {
    double b = Dot(m, d), c = Dot(m, m) - r * r;
    // A start inside or on the sphere, or a motion that does not approach it, gives infinity,
    // which the caller's std::min ignores. For m = (-5,0,0), d = (1,0,0), r = 2: b = -5, c = 21,
    // disc = 4 and the entry is 5 - 2 = 3.
    if (c <= 0 || b >= 0) return kInf;
    double disc = b * b - c;
    if (disc < 0) return kInf;
    return -b - std::sqrt(disc);
}

}  // namespace

Obb Obb::FromLocalBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size) {
    Obb box;
    box.center = localToWorld.MultiplyPoint3x4(center);
    for (int i = 0; i < 3; ++i) {
        // Each matrix column is the image of a local axis, so its length is the scale along that
        // axis.
        Vector3 column(localToWorld(0, i), localToWorld(1, i), localToWorld(2, i));
        float length = column.Magnitude();
        // An axis scaled to zero becomes a zero vector with zero half-extent instead of a division
        // by zero.
        box.axis[i] = length > 0.0f ? column / length : Vector3::zero;
        box.halfExtents[i] = std::fabs(size[i]) * 0.5f * length;
    }
    return box;
}

Vector3 Obb::ClosestPoint(const Vector3& point) const {
    D3 rel = D3(point) - D3(center);
    D3 result = center;
    for (int i = 0; i < 3; ++i) {
        double h = halfExtents[i];
        // The clamp needs -h <= h, which holds because FromLocalBox takes the absolute size. A
        // point within all three extents passes through unclamped.
        double p = std::clamp(Dot(rel, axis[i]), -h, h);
        result = result + D3(axis[i]) * p;
    }
    return result.ToFloat();
}

bool RayObb(const Obb& box, const Vector3& origin, const Vector3& direction, float maxDistance,
            float& distance, Vector3& normal) {
    D3 rel = D3(origin) - D3(box.center);
    // The ray is cut against three slabs: tMin is the latest entry and tMax the earliest exit, and
    // the box is missed once they cross. On an axis with h = 1, o = -3, d = 1 the slab spans t = 2
    // to 4.
    double tMin = -kInf, tMax = kInf;
    int entryAxis = -1;
    double entrySign = 0;
    for (int i = 0; i < 3; ++i) {
        double o = Dot(rel, box.axis[i]), d = Dot(D3(direction), box.axis[i]), h = box.halfExtents[i];
        // A ray parallel to a slab has no crossing to divide for: it is either outside for good or
        // unrestricted by this axis.
        if (std::fabs(d) < 1e-15) {
            if (std::fabs(o) > h) return false;
            continue;
        }
        double t1 = (-h - o) / d, t2 = (h - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            entryAxis = i;
            // The normal points against the ray's motion along the entry axis.
            entrySign = d > 0 ? -1.0 : 1.0;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    // An origin inside the box has its latest entry behind it, so a negative tMin is what rejects
    // that case.
    if (entryAxis < 0 || tMin < 0 || tMin > maxDistance) return false;
    distance = float(tMin);
    normal = (D3(box.axis[entryAxis]) * entrySign).ToFloat();
    return true;
}

bool SweepSphereObb(const Obb& box, const Vector3& origin, const Vector3& direction, float radius,
                    float maxDistance, float& distance) {
    // The squared distance from the moving centre to the box is convex and piecewise
    // quadratic in t, with pieces bounded where the centre crosses a face plane. The
    // first piece that dips to radius² holds the contact.
    D3 rel = D3(origin) - D3(box.center);
    double o[3], d[3], h[3];
    // Room for the start, the end and two face crossings on each of three axes.
    double cuts[8];
    int cutCount = 0;
    const double length = maxDistance;
    cuts[cutCount++] = 0.0;
    for (int i = 0; i < 3; ++i) {
        o[i] = Dot(rel, box.axis[i]);
        d[i] = Dot(D3(direction), box.axis[i]);
        h[i] = box.halfExtents[i];
        if (d[i] == 0) continue;
        for (double face : {h[i], -h[i]}) {
            double t = (face - o[i]) / d[i];
            if (t > 0 && t < length) cuts[cutCount++] = t;
        }
    }
    // At most six face crossings: an insertion sort.
    for (int k = 1; k < cutCount; ++k)
        for (int j = k; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    cuts[cutCount++] = length;

    const double r2 = double(radius) * radius;
    for (int k = 0; k + 1 < cutCount; ++k) {
        double t0 = cuts[k], t1 = cuts[k + 1];
        // No face plane is crossed inside a piece, so one interior sample tells which side of each
        // slab the centre is on. An endless last piece has no midpoint and is sampled one unit
        // after its start.
        double mid = std::isinf(t1) ? t0 + 1.0 : 0.5 * (t0 + t1);
        double a = 0, b = 0, c = 0;
        for (int i = 0; i < 3; ++i) {
            double p = o[i] + mid * d[i];
            double e;
            // Only axes where the centre is outside the slab add to the distance; e + t * d is the
            // gap on such an axis. With o = -5, d = 1, h = 1 and radius 1, e = -4 gives t² - 8t +
            // 16, which falls to 1 at t = 3.
            if (p > h[i]) e = o[i] - h[i];
            else if (p < -h[i]) e = o[i] + h[i];
            else continue;
            a += d[i] * d[i];
            b += 2 * e * d[i];
            c += e * e;
        }
        double atStart = (a * t0 + b) * t0 + c;
        // Covers a sphere that already touches at the start, including a sweep of zero length.
        if (atStart <= r2) {
            distance = float(t0);
            return true;
        }
        // The distance is constant over this piece, and its start has just been tested.
        if (a <= 0) continue;
        double disc = b * b - 4 * a * (c - r2);
        if (disc < 0) continue;
        // The nearer root; when it lies before t0 the piece only rises from there.
        double root = (-b - std::sqrt(disc)) / (2 * a);
        // The slack accepts a root that rounding put just before t0, and the max brings it back
        // into the piece.
        if (root >= t0 - 1e-12 * (1.0 + t0) && root <= t1) {
            distance = float(std::max(root, t0));
            return true;
        }
    }
    return false;
}

bool RayTriangle(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                 const Vector3& c, float maxDistance, float& distance, float& u, float& v) {
    D3 e1 = D3(b) - D3(a), e2 = D3(c) - D3(a);
    D3 p = Cross(D3(direction), e2);
    double det = Dot(e1, p);
    // A determinant near zero means a ray parallel to the plane or a triangle without area.
    // Testing the magnitude lets both facings through.
    if (std::fabs(det) < 1e-20) return false;
    double inv = 1.0 / det;
    D3 s = D3(origin) - D3(a);
    double bu = Dot(s, p) * inv;
    // The bounds are inclusive, so a ray through a shared edge can hit both triangles.
    if (bu < 0 || bu > 1) return false;
    D3 q = Cross(s, e1);
    double bv = Dot(D3(direction), q) * inv;
    if (bv < 0 || bu + bv > 1) return false;
    double t = Dot(e2, q) * inv;
    if (t < 0 || t > maxDistance) return false;
    distance = float(t);
    u = float(bu);
    v = float(bv);
    return true;
}

Vector3 ClosestPointOnTriangle(const Vector3& point, const Vector3& a, const Vector3& b, const Vector3& c) {
    return ClosestOnTriangle(point, a, b, c).ToFloat();
}

bool SweepSphereTriangle(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                         const Vector3& a, const Vector3& b, const Vector3& c, float& distance) {
    const D3 o = origin, d = direction, A = a, B = b, C = c;
    const double r = radius;
    // Settled first, since the contact searches below look for a sphere that starts clear of the
    // triangle.
    if (Length(o - ClosestOnTriangle(o, A, B, C)) <= r) {
        distance = 0.0f;
        return true;
    }
    double best = kInf;

    // The face: the sphere meets the plane at distance r with its contact point inside.
    D3 n = Cross(B - A, C - A);
    double nLength = Length(n);
    // A triangle without area has no normal, so only its edges and corners are tried.
    if (nLength > 0) {
        n = n * (1.0 / nLength);
        double s0 = Dot(o - A, n), sd = Dot(d, n);
        double side = s0 > 0 ? 1.0 : -1.0;
        // The centre must start more than r from the plane and move towards it. At height 5 with r
        // = 1 and sd = -1, t = 4 and q lies on the plane.
        if (std::fabs(s0) > r && side * sd < 0) {
            double t = (std::fabs(s0) - r) / (-side * sd);
            D3 q = o + d * t - n * (side * r);
            // q counts as inside when its closest triangle point is itself, within a tolerance
            // that grows with the coordinates.
            if (Length(q - ClosestOnTriangle(q, A, B, C)) <= 1e-9 * (1.0 + Length(q))) best = t;
        }
    }
    // The edges: the cylinder of radius r around each, within the edge's span.
    const D3 corners[3] = {A, B, C};
    for (int i = 0; i < 3; ++i) {
        D3 p = corners[i], e = corners[(i + 1) % 3] - p;
        double eLength = Length(e);
        if (eLength <= 0) continue;
        D3 en = e * (1.0 / eLength);
        D3 m = o - p;
        // Removing the parts along the edge turns the cylinder test into a circle test in the
        // plane across it.
        D3 mPerp = m - en * Dot(m, en), dPerp = d - en * Dot(d, en);
        double qa = Dot(dPerp, dPerp), qb = 2 * Dot(mPerp, dPerp), qc = Dot(mPerp, mPerp) - r * r;
        // Skips motion parallel to the edge and a centre already within the endless cylinder;
        // contact past the edge's ends is left to the corner tests.
        if (qa <= 0 || qc <= 0) continue;
        double disc = qb * qb - 4 * qa * qc;
        if (disc < 0) continue;
        double t = (-qb - std::sqrt(disc)) / (2 * qa);
        if (t < 0) continue;
        double along = Dot(m + d * t, en);
        if (along >= 0 && along <= eLength) best = std::min(best, t);
    }
    // The corners.
    for (const D3& corner : corners) best = std::min(best, EnterSphere(o - corner, d, r));

    if (best > maxDistance) return false;
    distance = float(best);
    return true;
}

bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius,
               float maxDistance, bool outsideOnly, float& distance) {
    D3 m = D3(origin) - D3(center);
    double b = Dot(m, D3(direction)), c = Dot(m, m) - double(radius) * radius;
    // An origin inside or on the sphere has no entry ahead: it counts as distance 0, or as a miss
    // with outsideOnly.
    if (c <= 0) {
        if (outsideOnly) return false;
        distance = 0.0f;
        return true;
    }
    if (b >= 0) return false;
    double disc = b * b - c;
    if (disc < 0) return false;
    double t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = float(t);
    return true;
}

}  // namespace engine::shapes
