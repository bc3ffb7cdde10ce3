/*
 * Fills flat regions bounded by index loops with triangles, by ear clipping. Loops are sorted by
 * signed area into outlines and holes, and slivers below a tolerance are dropped. Each outline
 * then takes in its holes one at a time through a cut edge that is walked in both directions,
 * because the clipper works on a single loop and knows nothing of holes. No points are created:
 * the triangles index the caller's array.
 */
#include "engine/geometry/SliceCap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using Loop = std::vector<std::uint32_t>;

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for anticlockwise loops: the square (0,0), (1,0), (1,1), (0,1) sums to 2
// and gives 1.
float Area(const std::vector<Vector2>& p, const Loop& loop) {
    float twice = 0.0f;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
        twice += p[loop[j]].x * p[loop[i]].y - p[loop[i]].x * p[loop[j]].y;
    return twice * 0.5f;
}

bool Inside(const std::vector<Vector2>& p, const Loop& loop, Vector2 q) {
    bool in = false;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vector2 a = p[loop[i]], b = p[loop[j]];
        // Counts the edges met by a ray towards +x. A vertex level with q counts as below it, so a
        // loop passing through that height flips the result once. Level edges are skipped, which
        // keeps the divisor from being zero.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Proper crossing of segments ab and cd (touching at an end does not count).
bool Crosses(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    // A cut starts and ends on loop vertices, so the edges meeting there give a zero and must not
    // count as blocking it.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Joins a hole into the outline with a cut from the hole's rightmost point to the
// nearest outline point it can see, so that one simple loop remains.
void Bridge(const std::vector<Vector2>& p, Loop& outline, const Loop& hole, const std::vector<Loop>& others) {
    size_t m = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (p[hole[i]].x > p[hole[m]].x) m = i;
    const Vector2 from = p[hole[m]];
    auto blocked = [&](Vector2 to, const Loop& loop) {
        for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
            if (Crosses(from, to, p[loop[j]], p[loop[i]])) return true;
        return false;
    };
    size_t best = outline.size();
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 to = p[outline[i]];
        const float distance = (to - from).SqrMagnitude();
        if (distance >= bestDistance || blocked(to, outline) || blocked(to, hole)) continue;
        if (std::any_of(others.begin(), others.end(), [&](const Loop& l) { return blocked(to, l); })) continue;
        best = i;
        bestDistance = distance;
    }
    if (best == outline.size()) best = 0;  // nothing visible: degenerate input, join anyway
    // The outline up to best, the hole once round from m back to m, then the outline again from
    // best: outline 0 1 2 3 and hole 4 5 6 with best 1 and m 2 give 0 1 6 4 5 6 1 2 3. Both ends
    // of the cut appear twice.
    Loop joined(outline.begin(), outline.begin() + long(best) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
    joined.insert(joined.end(), outline.begin() + long(best), outline.end());
    outline = std::move(joined);
}

bool InTriangle(Vector2 q, Vector2 a, Vector2 b, Vector2 c, float eps) {
    return Cross(a, b, q) >= -eps && Cross(b, c, q) >= -eps && Cross(c, a, q) >= -eps;
}

// Ear clipping of one simple anticlockwise loop (bridges may repeat points).
void Clip(const std::vector<Vector2>& p, Loop poly, float eps, std::vector<std::uint32_t>& out) {
    size_t i = 0, misses = 0;
    while (poly.size() > 3) {
        const size_t n = poly.size();
        const size_t a = (i + n - 1) % n, c = (i + 1) % n;
        const Vector2 pa = p[poly[a]], pb = p[poly[i]], pc = p[poly[c]];
        bool ear = Cross(pa, pb, pc) > eps;
        for (size_t k = 0; ear && k < n; ++k) {
            const Vector2 q = p[poly[k]];
            // Bridge ends occur twice in the loop, so a corner's twin can lie exactly on the
            // triangle; without the Same tests it would veto a good ear.
            if (k == a || k == i || k == c || Same(q, pa) || Same(q, pb) || Same(q, pc)) continue;
            if (InTriangle(q, pa, pb, pc, eps)) ear = false;
        }
        // Either way one vertex goes, so the loop ends, and n points give n - 2 triangles.
        if (ear || misses > n) {  // no ear in a whole round: degenerate rest, clip anyway
            out.insert(out.end(), {poly[a], poly[i], poly[c]});
            poly.erase(poly.begin() + long(i));
            if (i >= poly.size()) i = 0;
            misses = 0;
        } else {
            i = (i + 1) % n;
            ++misses;
        }
    }
    if (poly.size() == 3) out.insert(out.end(), {poly[0], poly[1], poly[2]});
}

}  // namespace

std::vector<std::uint32_t> TriangulateLoops(const std::vector<Vector2>& points, const std::vector<Loop>& loops) {
    Vector2 lo = points.empty() ? Vector2{} : points[0], hi = lo;
    for (Vector2 q : points) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    // Areas and cross products are squared lengths, so the tolerance grows with the square of the
    // size: an extent of 10 gives 1e-8.
    const float eps = extent * extent * 1e-10f;

    struct Outline {
        Loop loop;
        float area;
        std::vector<Loop> holes;
    };
    std::vector<Outline> outlines;
    std::vector<Loop> holes;
    for (const Loop& loop : loops) {
        if (loop.size() < 3) continue;
        const float area = Area(points, loop);
        if (area > eps) outlines.push_back({loop, area, {}});
        else if (area < -eps) holes.push_back(loop);
    }
    for (Loop& hole : holes) {
        // Stays null for a hole that no outline contains, and that hole is dropped. The pointer is
        // good because outlines no longer grows here.
        Outline* around = nullptr;
        for (Outline& o : outlines)
            if ((!around || o.area < around->area) && Inside(points, o.loop, points[hole[0]])) around = &o;
        if (around) around->holes.push_back(std::move(hole));
    }
    std::vector<std::uint32_t> out;
    for (Outline& o : outlines) {
        auto rightmost = [&](const Loop& l) {
            float x = -std::numeric_limits<float>::max();
            for (std::uint32_t v : l) x = std::max(x, points[v].x);
            return x;
        };
        std::sort(o.holes.begin(), o.holes.end(), [&](const Loop& a, const Loop& b) { return rightmost(a) > rightmost(b); });
        for (size_t h = 0; h < o.holes.size(); ++h) {
            // Holes not yet joined are separate loops the cut must not cross; those joined earlier
            // are already part of o.loop.
            const std::vector<Loop> rest(o.holes.begin() + long(h) + 1, o.holes.end());
            Bridge(points, o.loop, o.holes[h], rest);
        }
        Clip(points, std::move(o.loop), eps, out);
    }
    return out;
}

}  // namespace engine
