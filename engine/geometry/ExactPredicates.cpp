/*
 * Finds the sign of a 3x3 determinant, in plain doubles first and in expansions when rounding
 * could have changed the answer. Differences and products keep their rounding errors as extra
 * components instead of dropping them, so the final sign is exact as long as nothing overflows or
 * underflows.
 */
#include "engine/geometry/ExactPredicates.h"

#include <cmath>
#include <limits>
#include <vector>

namespace engine::ExactPredicates {

namespace {

// A number as a sum of non-overlapping doubles, smallest first.
using Expansion = std::vector<double>;

// Sum plus error equals a + b exactly, whichever is larger: 1 and 2^-60 give sum 1, error 2^-60.
// This relies on strict IEEE evaluation; reassociating the terms would cancel the error to zero.
void TwoSum(double a, double b, double& sum, double& error) {
    sum = a + b;
    const double bv = sum - a;
    error = (a - (sum - bv)) + (b - bv);
}

Expansion Difference(double a, double b) {
    double s, e;
    TwoSum(a, -b, s, e);
    return {e, s};
}

// Feeds the components of f through sum one at a time, carrying q upwards and leaving each
// rounding error behind, which keeps the order smallest first.
Expansion Add(const Expansion& e, const Expansion& f) {
    Expansion sum = e;
    for (double b : f) {
        Expansion grown;
        grown.reserve(sum.size() + 1);
        double q = b;
        for (double component : sum) {
            double s, err;
            TwoSum(q, component, s, err);
            // Dropping zero errors keeps the lists short, as Multiply calls this repeatedly.
            if (err != 0.0) grown.push_back(err);
            q = s;
        }
        grown.push_back(q);
        sum.swap(grown);
    }
    return sum;
}

Expansion Scale(const Expansion& e, double b) {
    Expansion out;
    for (double component : e) {
        const double product = component * b;
        // fma rounds only once, so this is exactly what the product lost.
        const double error = std::fma(component, b, -product);
        out = Add(out, {error, product});
    }
    return out;
}

Expansion Multiply(const Expansion& e, const Expansion& f) {
    Expansion out;
    for (double b : f) out = Add(out, Scale(e, b));
    return out;
}

Expansion Negate(Expansion e) {
    for (double& component : e) component = -component;
    return e;
}

int Sign(const Expansion& e) {
    // The components don't overlap, so the largest nonzero one outweighs all the smaller together
    // and decides the sign.
    for (auto it = e.rbegin(); it != e.rend(); ++it)
        if (*it != 0.0) return *it > 0.0 ? 1 : -1;
    return 0;
}

int Exact(const Double3& a, const Double3& b, const Double3& c, const Double3& p) {
    const Expansion ux = Difference(b.x, a.x), uy = Difference(b.y, a.y), uz = Difference(b.z, a.z);
    const Expansion vx = Difference(c.x, a.x), vy = Difference(c.y, a.y), vz = Difference(c.z, a.z);
    const Expansion wx = Difference(p.x, a.x), wy = Difference(p.y, a.y), wz = Difference(p.z, a.z);
    // w . (u x v)
    const Expansion cx = Add(Multiply(uy, vz), Negate(Multiply(uz, vy)));
    const Expansion cy = Add(Multiply(uz, vx), Negate(Multiply(ux, vz)));
    const Expansion cz = Add(Multiply(ux, vy), Negate(Multiply(uy, vx)));
    return Sign(Add(Add(Multiply(wx, cx), Multiply(wy, cy)), Multiply(wz, cz)));
}

}  // namespace

int Orient3D(const Double3& a, const Double3& b, const Double3& c, const Double3& p) {
    const Double3 u = b - a, v = c - a, w = p - a;
    const double cx = u.y * v.z - u.z * v.y, cy = u.z * v.x - u.x * v.z, cz = u.x * v.y - u.y * v.x;
    const double det = w.x * cx + w.y * cy + w.z * cz;
    // The determinant's terms with absolute values: the bound must follow their size, not that of
    // det, which cancellation can make tiny.
    const double permanent = std::abs(w.x) * (std::abs(u.y * v.z) + std::abs(u.z * v.y)) +
                             std::abs(w.y) * (std::abs(u.z * v.x) + std::abs(u.x * v.z)) +
                             std::abs(w.z) * (std::abs(u.x * v.y) + std::abs(u.y * v.x));
    // The differences are rounded too, so the bound is a generous multiple of the
    // classic one; anything closer goes the exact way.
    const double bound = 16.0 * std::numeric_limits<double>::epsilon() * permanent;
    // Strict comparisons send ties to Exact: with p equal to a, det and bound are both 0 and Exact
    // returns 0.
    if (det > bound) return 1;
    if (det < -bound) return -1;
    return Exact(a, b, c, p);
}

}  // namespace engine::ExactPredicates
