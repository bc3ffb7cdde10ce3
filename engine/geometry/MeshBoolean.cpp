#include "engine/geometry/MeshBoolean.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/geometry/ExactPredicates.h"
#include "engine/geometry/WeldedSolid.h"
#include "engine/math/Double3.h"

namespace engine::MeshBoolean {

using namespace detail;

namespace {

constexpr double kOnPlane = 1e-9;  // a made point this close to a plane lies on it
constexpr double kGrow = 4e-6;     // the clip grows by this fraction about its centre
constexpr double kTurn = 3e-6;     // and turns by this many radians, off any symmetry
constexpr double kFenceSnap = 1e-6;  // points this close to a fence lie on it

// A convex piece of one face: its points in the face's order and, per edge, what the
// edge lies on (an input edge or the line where the face meets a plane).
struct Piece {
    std::vector<int> v;
    std::vector<std::uint64_t> on;
};

enum : std::uint64_t { kOrig = 0, kThree = 1, kEdgePlane = 2, kCentre = 3 };

// Names: a point is an input vertex, the meeting of three planes (sorted), a plane
// crossing an input edge whose two faces share a plane, or a fan's middle. An edge of a
// piece lies on an input edge or on the line where two planes meet.
class Subtraction {
public:
    Subtraction(Solid& subject, Solid& clip) : a(subject), b(clip) {
        b.vertexBase = int(a.pos.size());
        b.faceBase = a.Faces();
        b.edgeBase = int(a.edgeVerts.size());
        b.planeBase = int(a.planeFace.size());
        for (const Solid* s : {&a, &b})
            for (std::size_t i = 0; i < s->pos.size(); ++i) {
                points.push_back(s->pos[i]);
                keys.push_back(kOrig << 62 | (s->vertexBase + i));
            }
        originals = int(points.size());
        fenceBase = b.planeBase + int(b.planeFace.size());
        const Double3 margin = (b.bounds.max - b.bounds.min) * 0.05 + Double3{1e-6, 1e-6, 1e-6};
        for (int axis = 0; axis < 3; ++axis) {
            fences.push_back({axis, b.bounds.min[axis] - margin[axis], -1.0});
            fences.push_back({axis, b.bounds.max[axis] + margin[axis], 1.0});
        }
    }

    // above: the subject's triangles a ray up from inside the clip's box can meet.
    // untouched: per triangle of the subject mesh, whether it is copied as it is.
    Mesh Run(int wallSubMesh, const std::vector<Tri>& above, const std::vector<bool>& untouched, const Matrix4x4& toWorld);

private:
    // --- global ids -------------------------------------------------------------
    const Solid& SolidOfFace(int f) const { return f < b.faceBase ? a : b; }
    const Solid& SolidOfEdge(int e) const { return e < b.edgeBase ? a : b; }
    const Solid& SolidOfPlane(int p) const { return p < b.planeBase ? a : b; }
    int PlaneOfFace(int f) const {
        const Solid& s = SolidOfFace(f);
        return s.planeOf[std::size_t(f - s.faceBase)] + s.planeBase;
    }
    // The plane of an edge's faces when they share one, else -1.
    int PlaneOfEdge(int e) const {
        const Solid& s = SolidOfEdge(e);
        const auto& faces = s.edgeFaces[std::size_t(e - s.edgeBase)];
        if (faces[1] < 0) return s.planeOf[std::size_t(faces[0])] + s.planeBase;
        const int p = s.planeOf[std::size_t(faces[0])], q = s.planeOf[std::size_t(faces[1])];
        return p == q ? p + s.planeBase : -1;
    }
    std::array<int, 2> PlanesOfEdge(int e) const {
        const Solid& s = SolidOfEdge(e);
        const auto& faces = s.edgeFaces[std::size_t(e - s.edgeBase)];
        const int p = s.planeOf[std::size_t(faces[0])] + s.planeBase;
        return {p, faces[1] < 0 ? p : s.planeOf[std::size_t(faces[1])] + s.planeBase};
    }
    int Corner(int f, int k) const {
        const Solid& s = SolidOfFace(f);
        return s.tri[std::size_t(f - s.faceBase)][std::size_t(k)] + s.vertexBase;
    }
    int EdgeOfFace(int f, int k) const {
        const Solid& s = SolidOfFace(f);
        return s.triEdge[std::size_t(f - s.faceBase)][std::size_t(k)] + s.edgeBase;
    }
    Double3 Normal(int f) const {
        const Solid& s = SolidOfFace(f);
        return s.normal[std::size_t(f - s.faceBase)];
    }
    int FaceOfPlane(int p) const {
        const Solid& s = SolidOfPlane(p);
        return s.planeFace[std::size_t(p - s.planeBase)] + s.faceBase;
    }
    // Planes past the clip's own are the sides of its box (see Fence).
    bool IsFence(int plane) const { return plane >= fenceBase; }
    double Distance(const Double3& p, int plane) const {
        if (IsFence(plane)) {
            const Fence& side = fences[std::size_t(plane - fenceBase)];
            return side.sign * (p[side.axis] - side.at);
        }
        const Solid& s = SolidOfPlane(plane);
        const std::size_t f = std::size_t(s.planeFace[std::size_t(plane - s.planeBase)]);
        return Dot(s.normal[f], p) - s.offset[f];
    }
    static std::uint64_t EdgeSupport(int e) { return std::uint64_t(e); }
    static std::uint64_t LineSupport(int p, int q) {
        return std::uint64_t(1) << 63 | std::uint64_t(std::min(p, q)) << 31 | std::uint64_t(std::max(p, q));
    }
    static bool IsLine(std::uint64_t support) { return support >> 63 != 0; }
    static std::array<int, 2> LinePlanes(std::uint64_t line) {
        return {int((line >> 31) & 0x7FFFFFFFu), int(line & 0x7FFFFFFFu)};
    }
    // What the edge from corner k of face f lies on.
    std::uint64_t EdgeOn(int f, int k) const {
        const int e = EdgeOfFace(f, k);
        const auto planes = PlanesOfEdge(e);
        return planes[0] == planes[1] ? EdgeSupport(e) : LineSupport(planes[0], planes[1]);
    }

    // --- points -----------------------------------------------------------------
    bool LiesOn(int point, int plane) const {
        const std::uint64_t key = keys[std::size_t(point)];
        switch (key >> 62) {
            case kThree:
                return plane == int((key >> 40) & 0xFFFFFu) || plane == int((key >> 20) & 0xFFFFFu) ||
                       plane == int(key & 0xFFFFFu);
            case kEdgePlane: {
                const int e = int((key >> 31) & 0x7FFFFFFFu), f = int(key & 0x7FFFFFFFu);
                return f == plane || PlaneOfEdge(e) == plane;
            }
            default: return false;
        }
    }
    int Side(int point, int plane) const {
        if (LiesOn(point, plane)) return 0;
        if (IsFence(plane)) {
            // A fence is no surface: a point near it may as well lie on it, and then no
            // sliver is cut off beside a fence an earlier punch left at the same place.
            const double d = Distance(points[std::size_t(point)], plane);
            return d > kFenceSnap ? 1 : (d < -kFenceSnap ? -1 : 0);
        }
        if (point < originals) {
            const int f = FaceOfPlane(plane);
            return ExactPredicates::Orient3D(points[std::size_t(Corner(f, 0))], points[std::size_t(Corner(f, 1))],
                                             points[std::size_t(Corner(f, 2))], points[std::size_t(point)]);
        }
        const double d = Distance(points[std::size_t(point)], plane);
        return d > kOnPlane ? 1 : (d < -kOnPlane ? -1 : 0);
    }
    int Made(std::uint64_t key, const Double3& p, std::initializer_list<std::uint64_t> supports) {
        auto [it, added] = byKey.try_emplace(key, int(points.size()));
        if (!added) return it->second;
        points.push_back(p);
        keys.push_back(key);
        for (std::uint64_t s : supports) onSupport[s].push_back(it->second);
        return it->second;
    }
    Double3 Crossing(const Double3& u, const Double3& v, int plane) const {
        const double du = Distance(u, plane), dv = Distance(v, plane);
        const double t = du == dv ? 0.5 : std::clamp(du / (du - dv), 0.0, 1.0);
        return u + (v - u) * t;
    }
    // Where plane crosses input edge e, whose faces share a plane.
    int OnEdge(int e, int plane) {
        const std::uint64_t key = kEdgePlane << 62 | std::uint64_t(e) << 31 | std::uint64_t(plane);
        if (auto it = byKey.find(key); it != byKey.end()) return it->second;
        const Solid& s = SolidOfEdge(e);
        const auto& ends = s.edgeVerts[std::size_t(e - s.edgeBase)];
        const Double3 p =
            Crossing(points[std::size_t(ends[0] + s.vertexBase)], points[std::size_t(ends[1] + s.vertexBase)], plane);
        return Made(key, p, {EdgeSupport(e), LineSupport(PlaneOfEdge(e), plane)});
    }
    // Where the line of planes p and q meets plane r; first placed on segment from-to.
    int Three(int p, int q, int r, int from, int to) {
        std::array<int, 3> id{p, q, r};
        std::sort(id.begin(), id.end());
        const std::uint64_t key = kThree << 62 | std::uint64_t(id[0]) << 40 | std::uint64_t(id[1]) << 20 | std::uint64_t(id[2]);
        if (auto it = byKey.find(key); it != byKey.end()) return it->second;
        return Made(key, Crossing(points[std::size_t(from)], points[std::size_t(to)], r),
                    {LineSupport(id[0], id[1]), LineSupport(id[0], id[2]), LineSupport(id[1], id[2])});
    }

    // --- cutting ----------------------------------------------------------------
    bool Split(const Piece& in, int f, int g, Piece& front, Piece& back);
    void Collect(const std::vector<int>& v, const std::vector<int>& side, const std::vector<std::uint64_t>& on, int keep,
                 std::uint64_t cut, Piece& out) const;
    bool Crosses(const Piece& piece, int f, const Double3& s0, const Double3& s1) const;
    bool Touches(int f, int g) const;
    std::vector<Piece> Cut(int f, const Solid& other, const std::vector<int>& candidates);
    static bool Inside(const std::vector<Tri>& solid, const Double3& p);

    // --- the answer -------------------------------------------------------------
    std::vector<int> WithTJunctions(const Piece& piece) const;
    void Triangulate(const std::vector<int>& polygon, std::vector<std::array<int, 3>>& out);
    void Emit(int f, const std::array<int, 3>& t, int subMesh, bool flip);
    // Points closer than floats can tell apart become one; the triangles between them
    // have no area left and go.
    void CollapseTiny();

    // A side of the clip's box, a little outside it: a big face is first cut down to the
    // part near the clip, so the clip's own cuts stay short and the pieces few.
    struct Fence {
        int axis;
        double at, sign;
    };

    Solid& a;
    Solid& b;
    int fenceBase = 0;
    std::vector<Fence> fences;
    std::vector<Double3> points;
    std::vector<std::uint64_t> keys;
    int originals = 0;
    std::uint64_t centres = 0;
    std::unordered_map<std::uint64_t, int> byKey;
    std::unordered_map<std::uint64_t, std::vector<int>> onSupport;

    struct OutKey {
        int point, subMesh;
        FloatKey normal;
        float u, v;
        bool operator==(const OutKey&) const = default;
    };
    struct OutKeyHash {
        std::size_t operator()(const OutKey& k) const {
            return std::size_t(k.point) * 2654435761u ^ FloatKeyHash{}(k.normal) ^ std::size_t(k.subMesh) << 20;
        }
    };
    std::unordered_map<OutKey, std::uint32_t, OutKeyHash> outIndex;
    std::vector<Vector3> outPos, outNormal;
    std::vector<Vector2> outUv;
    std::vector<std::vector<std::uint32_t>> outSub;
};

void Subtraction::Collect(const std::vector<int>& v, const std::vector<int>& side, const std::vector<std::uint64_t>& on,
                          int keep, std::uint64_t cut, Piece& out) const {
    const std::size_t m = v.size();
    for (std::size_t k = 0; k < m; ++k) {
        if (side[k] * keep < 0) continue;
        out.v.push_back(v[k]);
        const std::size_t next = (k + 1) % m;
        out.on.push_back(side[next] * keep >= 0 ? on[k] : cut);
    }
}

// Cuts a piece of face f by plane g.
bool Subtraction::Split(const Piece& in, int f, int g, Piece& front, Piece& back) {
    const std::size_t n = in.v.size();
    std::vector<int> side(n);
    bool positive = false, negative = false;
    for (std::size_t i = 0; i < n; ++i) {
        side[i] = Side(in.v[i], g);
        positive |= side[i] > 0;
        negative |= side[i] < 0;
    }
    if (!positive || !negative) return false;
    std::vector<int> loop, loopSide;
    std::vector<std::uint64_t> loopOn;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        loop.push_back(in.v[i]);
        loopSide.push_back(side[i]);
        loopOn.push_back(in.on[i]);
        if (side[i] * side[j] < 0) {
            const std::uint64_t on = in.on[i];
            const auto planes = LinePlanes(on);
            loop.push_back(IsLine(on) ? Three(planes[0], planes[1], g, in.v[i], in.v[j]) : OnEdge(int(on), g));
            loopSide.push_back(0);
            loopOn.push_back(on);
        }
    }
    const std::uint64_t cut = LineSupport(PlaneOfFace(f), g);
    Collect(loop, loopSide, loopOn, 1, cut, front);
    Collect(loop, loopSide, loopOn, -1, cut, back);
    return front.v.size() >= 3 && back.v.size() >= 3;
}

// Whether segment s0-s1 (in the plane of face f) passes through the piece; generous,
// since a needless cut costs only a few triangles.
bool Subtraction::Crosses(const Piece& piece, int f, const Double3& s0, const Double3& s1) const {
    const Double3 n = Normal(f);
    const Double3 &c0 = points[std::size_t(Corner(f, 0))], &c1 = points[std::size_t(Corner(f, 1))],
                  &c2 = points[std::size_t(Corner(f, 2))];
    const double orientation = Dot(Cross(n, c1 - c0), c2 - c0) >= 0 ? 1.0 : -1.0;
    double t0 = 0.0, t1 = 1.0;
    for (std::size_t i = 0; i < piece.v.size(); ++i) {
        const Double3& p = points[std::size_t(piece.v[i])];
        const Double3& q = points[std::size_t(piece.v[(i + 1) % piece.v.size()])];
        const Double3 inward = Cross(n, q - p) * orientation;
        const double tolerance = 1e-9 * Length(inward);
        const double h0 = Dot(inward, s0 - p) + tolerance, h1 = Dot(inward, s1 - p) + tolerance;
        if (h0 < 0 && h1 < 0) return false;
        if (h0 < 0) t0 = std::max(t0, h0 / (h0 - h1));
        if (h1 < 0) t1 = std::min(t1, h0 / (h0 - h1));
        if (t0 > t1) return false;
    }
    return true;
}

// Whether face g of the other solid may cross face f: neither lies wholly on one side
// of the other's plane.
bool Subtraction::Touches(int f, int g) const {
    auto straddles = [&](int plane, int face) {
        int signs = 0;
        for (int k = 0; k < 3; ++k) {
            const int s = Side(Corner(face, k), PlaneOfFace(plane));
            signs |= s > 0 ? 1 : (s < 0 ? 2 : 4);
        }
        return signs != 1 && signs != 2;
    };
    return straddles(f, g) && straddles(g, f);
}

std::vector<Piece> Subtraction::Cut(int f, const Solid& other, const std::vector<int>& candidates) {
    const Solid& own = SolidOfFace(f);
    const int local = f - own.faceBase;
    std::vector<Piece> pieces(1);
    for (int k = 0; k < 3; ++k) {
        pieces[0].v.push_back(Corner(f, k));
        pieces[0].on.push_back(EdgeOn(f, k));
    }
    if (Length(Normal(f)) == 0.0 || !own.box[std::size_t(local)].Overlaps(other.bounds, 1e-9)) return pieces;
    bool fenced = &own == &b;  // the clip's faces are small already
    for (int og : candidates) {
        const int g = og + other.faceBase;
        if (Length(Normal(g)) == 0.0 || !own.box[std::size_t(local)].Overlaps(other.box[std::size_t(og)], 1e-9) ||
            !Touches(f, g))
            continue;
        // Where face g meets the plane of f.
        Double3 ends[3];
        int count = 0;
        for (int k = 0; k < 3 && count < 2; ++k) {
            const Double3 &p = points[std::size_t(Corner(g, k))], &q = points[std::size_t(Corner(g, (k + 1) % 3))];
            const double dp = Distance(p, PlaneOfFace(f)), dq = Distance(q, PlaneOfFace(f));
            if (dp == 0.0) ends[count++] = p;
            else if ((dp < 0) != (dq < 0) && dq != 0.0) ends[count++] = Crossing(p, q, PlaneOfFace(f));
        }
        if (count < 2) continue;
        if (!fenced) {
            fenced = true;
            for (int fence = 0; fence < int(fences.size()); ++fence) {
                std::vector<Piece> next;
                for (Piece& piece : pieces) {
                    Piece front, back;
                    if (Split(piece, f, fenceBase + fence, front, back)) {
                        next.push_back(std::move(front));
                        next.push_back(std::move(back));
                    } else {
                        next.push_back(std::move(piece));
                    }
                }
                pieces.swap(next);
            }
        }
        std::vector<Piece> next;
        next.reserve(pieces.size() + 2);
        for (Piece& piece : pieces) {
            Piece front, back;
            if (Crosses(piece, f, ends[0], ends[1]) && Split(piece, f, PlaneOfFace(g), front, back)) {
                next.push_back(std::move(front));
                next.push_back(std::move(back));
            } else {
                next.push_back(std::move(piece));
            }
        }
        pieces.swap(next);
    }
    return pieces;
}

// Parity of the solid's faces above p along +Y. A ray through a shared edge is given to
// exactly one of its faces (top-left rule on the faces turned to one winding).
bool Subtraction::Inside(const std::vector<Tri>& solid, const Double3& p) {
    int count = 0;
    for (const Tri& t : solid) {
        const Box& box = t.box;
        if (p.x < box.min.x || p.x > box.max.x || p.z < box.min.z || p.z > box.max.z || box.max.y < p.y) continue;
        Double3 c[3] = {t.c[0], t.c[1], t.c[2]};
        auto edge = [&](const Double3& u, const Double3& v) { return (v.x - u.x) * (p.z - u.z) - (v.z - u.z) * (p.x - u.x); };
        const double area = (c[1].x - c[0].x) * (c[2].z - c[0].z) - (c[1].z - c[0].z) * (c[2].x - c[0].x);
        if (area == 0.0) continue;  // seen edge-on from the ray
        if (area < 0) std::swap(c[1], c[2]);
        bool in = true;
        double w[3];
        for (int k = 0; k < 3 && in; ++k) {
            const Double3 &u = c[(k + 1) % 3], &v = c[(k + 2) % 3];
            w[k] = edge(u, v);
            const bool topLeft = (v.z - u.z) < 0 || ((v.z - u.z) == 0 && (v.x - u.x) > 0);
            in = w[k] > 0 || (w[k] == 0 && topLeft);
        }
        if (!in) continue;
        const double sum = w[0] + w[1] + w[2];
        if (sum <= 0) continue;
        const double y = (w[0] * c[0].y + w[1] * c[1].y + w[2] * c[2].y) / sum;
        if (y > p.y) ++count;
    }
    return (count & 1) != 0;
}

// The piece's points with every point made on its edges by neighbouring pieces put in
// place, so that no edge of the answer ends in the middle of another.
std::vector<int> Subtraction::WithTJunctions(const Piece& piece) const {
    std::vector<int> out;
    std::vector<std::pair<double, int>> between;
    const std::size_t n = piece.v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int from = piece.v[i], to = piece.v[(i + 1) % n];
        out.push_back(from);
        auto it = onSupport.find(piece.on[i]);
        if (it == onSupport.end()) continue;
        const Double3 &p = points[std::size_t(from)], d = points[std::size_t(to)] - p;
        const double length2 = Dot(d, d);
        if (length2 == 0.0) continue;
        between.clear();
        for (int c : it->second) {
            if (c == from || c == to) continue;
            const double t = Dot(points[std::size_t(c)] - p, d) / length2;
            if (t > 1e-9 && t < 1 - 1e-9) between.emplace_back(t, c);
        }
        std::sort(between.begin(), between.end());
        for (const auto& [t, c] : between)
            if (out.back() != c) out.push_back(c);
    }
    return out;
}

// A fan over a convex polygon whose edges may carry extra points in line: from a corner
// whose own two edges carry none when there is one (no triangle then comes out flat),
// else from a new point in the middle.
void Subtraction::Triangulate(const std::vector<int>& polygon, std::vector<std::array<int, 3>>& out) {
    const std::size_t m = polygon.size();
    auto at = [&](std::size_t i) -> const Double3& { return points[std::size_t(polygon[i % m])]; };
    std::vector<bool> corner(m);
    int corners = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const Double3 u = at(i) - at(i + m - 1), v = at(i + 1) - at(i);
        corner[i] = Length(Cross(u, v)) > 1e-12 * Length(u) * Length(v);
        corners += corner[i] ? 1 : 0;
    }
    if (corners < 3) return;  // no area
    if (m == 3) {
        out.push_back({polygon[0], polygon[1], polygon[2]});
        return;
    }
    for (std::size_t i = 0; i < m; ++i) {
        if (!corner[i] || !corner[(i + 1) % m] || !corner[(i + m - 1) % m]) continue;
        for (std::size_t j = 1; j + 1 < m; ++j) out.push_back({polygon[i], polygon[(i + j) % m], polygon[(i + j + 1) % m]});
        return;
    }
    Double3 centre;
    for (int p : polygon) centre = centre + points[std::size_t(p)];
    const int mid = Made(kCentre << 62 | centres++, centre * (1.0 / double(m)), {});
    for (std::size_t i = 0; i < m; ++i) out.push_back({mid, polygon[i], polygon[(i + 1) % m]});
}

void Subtraction::Emit(int f, const std::array<int, 3>& t, int subMesh, bool flip) {
    const Solid& s = SolidOfFace(f);
    const std::size_t local = std::size_t(f - s.faceBase);
    const auto& welded = s.tri[local];
    const auto& corner = s.corner[local];
    const Mesh& mesh = *s.mesh;
    auto normalOf = [&](std::uint32_t v) {
        return v < mesh.Normals().size() ? s.normalMatrix.MultiplyVector(mesh.Normals()[v]) : Vector3::zero;
    };
    auto uvOf = [&](std::uint32_t v) { return v < mesh.Uv().size() ? mesh.Uv()[v] : Vector2::zero; };
    std::array<std::uint32_t, 3> index{};
    for (int k = 0; k < 3; ++k) {
        const int point = t[std::size_t(k)];
        Vector3 normal;
        Vector2 uv;
        int cornerHit = -1;
        for (int c = 0; c < 3; ++c)
            if (welded[std::size_t(c)] + s.vertexBase == point) cornerHit = c;
        if (cornerHit >= 0) {
            normal = normalOf(corner[std::size_t(cornerHit)]);
            uv = uvOf(corner[std::size_t(cornerHit)]);
        } else {
            const Double3 &p0 = s.pos[std::size_t(welded[0])], &p1 = s.pos[std::size_t(welded[1])],
                          &p2 = s.pos[std::size_t(welded[2])], &p = points[std::size_t(point)];
            const Double3 n = Cross(p1 - p0, p2 - p0);
            const double n2 = Dot(n, n);
            const double w0 = Dot(n, Cross(p2 - p1, p - p1)) / n2, w1 = Dot(n, Cross(p0 - p2, p - p2)) / n2;
            const double w2 = 1.0 - w0 - w1;
            const Vector3 n0 = normalOf(corner[0]), n1 = normalOf(corner[1]), n2v = normalOf(corner[2]);
            normal = n0 * float(w0) + n1 * float(w1) + n2v * float(w2);
            const Vector2 u0 = uvOf(corner[0]), u1 = uvOf(corner[1]), u2 = uvOf(corner[2]);
            uv = u0 * float(w0) + u1 * float(w1) + u2 * float(w2);
        }
        normal = Vector3::Normalize(normal);
        if (flip) normal = -normal;
        const OutKey key{point, subMesh, Bits(normal), uv.x, uv.y};
        auto [it, added] = outIndex.try_emplace(key, std::uint32_t(outPos.size()));
        if (added) {
            outPos.push_back(points[std::size_t(point)].ToFloat());
            outNormal.push_back(normal);
            outUv.push_back(uv);
        }
        index[std::size_t(k)] = it->second;
    }
    if (flip) std::swap(index[1], index[2]);
    if (outSub.size() <= std::size_t(subMesh)) outSub.resize(std::size_t(subMesh) + 1);
    outSub[std::size_t(subMesh)].insert(outSub[std::size_t(subMesh)].end(), index.begin(), index.end());
}

void Subtraction::CollapseTiny() {
    std::unordered_map<FloatKey, int, FloatKeyHash> place;
    std::vector<int> placeOf(outPos.size());
    for (std::size_t i = 0; i < outPos.size(); ++i)
        placeOf[i] = place.try_emplace(Bits(outPos[i]), int(place.size())).first->second;
    for (auto& indices : outSub) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int p0 = placeOf[indices[i]], p1 = placeOf[indices[i + 1]], p2 = placeOf[indices[i + 2]];
            if (p0 == p1 || p1 == p2 || p2 == p0) continue;
            for (int k = 0; k < 3; ++k) indices[kept++] = indices[i + std::size_t(k)];
        }
        indices.resize(kept);
    }
}

Mesh Subtraction::Run(int wallSubMesh, const std::vector<Tri>& above, const std::vector<bool>& untouched,
                      const Matrix4x4& toWorld) {
    // Cut every face of both solids first: the points of the answer must all exist
    // before any piece takes in its neighbours' points.
    std::vector<int> allClip(std::size_t(b.Faces())), subjectNear;
    for (int g = 0; g < b.Faces(); ++g) allClip[std::size_t(g)] = g;
    for (int f = 0; f < a.Faces(); ++f)
        if (a.box[std::size_t(f)].Overlaps(b.bounds, 1e-9)) subjectNear.push_back(f);
    const std::vector<Tri> clipTriangles = Triangles(b);
    std::vector<std::vector<Piece>> pieces(std::size_t(a.Faces() + b.Faces()));
    for (int f = 0; f < a.Faces(); ++f) pieces[std::size_t(f)] = Cut(f, b, allClip);
    for (int g = 0; g < b.Faces(); ++g) pieces[std::size_t(g + b.faceBase)] = Cut(g + b.faceBase, a, subjectNear);

    const int subjectSubMeshes = std::max(1, a.mesh->SubMeshCount());
    const int wall = wallSubMesh < 0 ? subjectSubMeshes : wallSubMesh;
    outSub.resize(std::size_t(std::max(subjectSubMeshes, wall + 1)));
    std::vector<std::array<int, 3>> triangles;
    for (int f = 0; f < a.Faces() + b.Faces(); ++f) {
        const bool isClip = f >= b.faceBase;
        const Solid& other = isClip ? a : b;
        for (const Piece& piece : pieces[std::size_t(f)]) {
            Double3 centre;
            for (int p : piece.v) centre = centre + points[std::size_t(p)];
            centre = centre * (1.0 / double(piece.v.size()));
            Box point;
            point.Add(centre);
            const bool inside = point.Overlaps(other.bounds, 0.0) && Inside(isClip ? above : clipTriangles, centre);
            if (inside != isClip) continue;  // the subject keeps what is outside the clip, the clip what is inside
            triangles.clear();
            Triangulate(WithTJunctions(piece), triangles);
            const int subMesh = isClip ? wall : a.sub[std::size_t(f)];
            for (const auto& t : triangles) Emit(f, t, subMesh, isClip);
        }
    }

    CollapseTiny();

    // The faces far from the clip, as they were.
    const Mesh& subject = *a.mesh;
    std::vector<int> copied(subject.Vertices().size(), -1);
    std::size_t triangle = 0;
    for (int subMesh = 0; subMesh < subject.SubMeshCount(); ++subMesh) {
        const auto& indices = subject.GetTriangles(subMesh);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (!untouched[triangle++]) continue;
            for (std::size_t k = 0; k < 3; ++k) {
                const std::uint32_t v = indices[i + k];
                if (copied[v] < 0) {
                    copied[v] = int(outPos.size());
                    outPos.push_back(Apply(toWorld, subject.Vertices()[v]).ToFloat());
                    outNormal.push_back(v < subject.Normals().size()
                                            ? Vector3::Normalize(a.normalMatrix.MultiplyVector(subject.Normals()[v]))
                                            : Vector3::zero);
                    outUv.push_back(v < subject.Uv().size() ? subject.Uv()[v] : Vector2::zero);
                }
                outSub[std::size_t(subMesh)].push_back(std::uint32_t(copied[v]));
            }
        }
    }

    Mesh mesh;
    mesh.name = a.mesh->name;
    mesh.SetVertices(std::move(outPos));
    mesh.SetNormals(std::move(outNormal));
    mesh.SetUv(std::move(outUv));
    mesh.SetSubMeshCount(int(outSub.size()));
    for (std::size_t i = 0; i < outSub.size(); ++i) mesh.SetTriangles(std::move(outSub[i]), int(i));
    return mesh;
}

// The subject as it is, in world space.
Mesh Moved(const Mesh& subject, const Matrix4x4& toWorld, int subMeshes) {
    Mesh mesh = subject;
    std::vector<Vector3> vertices(subject.Vertices().size()), normals(subject.Normals().size());
    const Matrix4x4 normalMatrix = toWorld.Inverse().Transpose();
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = toWorld.MultiplyPoint3x4(subject.Vertices()[i]);
    for (std::size_t i = 0; i < normals.size(); ++i)
        normals[i] = Vector3::Normalize(normalMatrix.MultiplyVector(subject.Normals()[i]));
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    if (mesh.SubMeshCount() < subMeshes) mesh.SetSubMeshCount(subMeshes);
    return mesh;
}

}  // namespace

Mesh Subtract(const Mesh& subject, const Matrix4x4& subjectToWorld, const Mesh& clip, const Matrix4x4& clipToWorld,
              int wallSubMesh) {
    const int subMeshes = std::max(std::max(1, subject.SubMeshCount()), wallSubMesh < 0 ? subject.SubMeshCount() + 1 : wallSubMesh + 1);
    Solid b = Weld(clip, clipToWorld);
    if (b.pos.empty() || subject.Vertices().empty()) return Moved(subject, subjectToWorld, subMeshes);
    // Grow and turn the clip a hair, so that no face of it lies exactly in a face of
    // the subject: flush faces then open up instead of leaving a skin.
    Box clipBounds;
    for (const Double3& p : b.pos) clipBounds.Add(p);
    const Double3 centre = (clipBounds.min + clipBounds.max) * 0.5;
    const Double3 axis = Double3{0.36, 0.48, 0.8};
    for (Double3& p : b.pos) {
        const Double3 r = p - centre;
        p = centre + r * (1.0 + kGrow) + Cross(axis, r) * kTurn;
    }
    Index(b);

    // Only the faces that reach the clip's box, and their neighbours across an edge
    // (which may take points on that edge), are worked on; the rest is copied.
    std::vector<Double3> world(subject.Vertices().size());
    for (std::size_t i = 0; i < world.size(); ++i) world[i] = Apply(subjectToWorld, subject.Vertices()[i]);
    const auto triangles = subject.Triangles();
    const std::size_t count = triangles.size() / 3;
    std::vector<bool> near(count), region(count);
    // Corners by place: a hash of the position (a collision only adds a face to the region).
    std::vector<std::uint64_t> place(subject.Vertices().size());
    for (std::size_t i = 0; i < place.size(); ++i) {
        const FloatKey k = Bits(subject.Vertices()[i]);
        place[i] = (std::uint64_t(k.x) * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(k.y) * 0xC2B2AE3D27D4EB4Full) ^
                   (std::uint64_t(k.z) * 0x165667B19E3779F9ull);
    }
    std::vector<std::uint64_t> nearCorners;
    std::vector<Tri> above;
    for (std::size_t t = 0; t < count; ++t) {
        Tri tri;
        for (int k = 0; k < 3; ++k) {
            tri.c[k] = world[triangles[3 * t + std::size_t(k)]];
            tri.box.Add(tri.c[k]);
        }
        near[t] = tri.box.Overlaps(b.bounds, 1e-9);
        if (near[t])
            for (int k = 0; k < 3; ++k) nearCorners.push_back(place[triangles[3 * t + std::size_t(k)]]);
        if (tri.box.min.x <= b.bounds.max.x && tri.box.max.x >= b.bounds.min.x && tri.box.min.z <= b.bounds.max.z &&
            tri.box.max.z >= b.bounds.min.z)
            above.push_back(tri);
    }
    Box bounds;
    for (const Double3& p : world) bounds.Add(p);
    if (!bounds.Overlaps(b.bounds, 0.0)) return Moved(subject, subjectToWorld, subMeshes);
    std::sort(nearCorners.begin(), nearCorners.end());
    std::vector<bool> untouched(count);
    for (std::size_t t = 0; t < count; ++t) {
        int shared = 0;
        for (int k = 0; k < 3; ++k)
            shared += std::binary_search(nearCorners.begin(), nearCorners.end(), place[triangles[3 * t + std::size_t(k)]]) ? 1 : 0;
        region[t] = near[t] || shared >= 2;
        untouched[t] = !region[t];
    }
    Solid a = Weld(subject, subjectToWorld, &region);
    Index(a);
    a.bounds = bounds;  // a clip inside the subject but near none of its faces is inside all of it
    Subtraction subtraction(a, b);
    return subtraction.Run(wallSubMesh, above, untouched, subjectToWorld);
}

}  // namespace engine::MeshBoolean
