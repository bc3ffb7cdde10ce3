/*
 * Sorts triangles by the side their corners fall on, cuts those that straddle the plane, then
 * closes both halves. Slice classifies vertices by signed distance and hands whole or cut
 * triangles to two Pieces, with on-plane corners given ids in one shared Welds. A Piece cancels
 * on-plane edges against their reverses as triangles arrive, and what is left over outlines the
 * hole. Build turns those leftovers into the cap, so it must come after the last triangle, and
 * once only, because it moves the piece's arrays into the finished mesh.
 */
#include "engine/geometry/Slicer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/geometry/SliceCap.h"

namespace engine {
namespace {

// One corner with every channel the mesh has.
struct Corner {
    Vector3 position, normal;
    Vector2 uv, uv2;
    Color color = Color::white;
};

struct Source {
    const Mesh& mesh;
    bool normals, uv, uv2, colors;

    explicit Source(const Mesh& m)
        : mesh(m),
          normals(!m.Normals().empty()),
          uv(!m.Uv().empty()),
          uv2(!m.Uv2().empty()),
          colors(!m.Colors().empty()) {}

    Corner At(std::uint32_t i) const {
        Corner c;
        c.position = mesh.Vertices()[i];
        if (normals) c.normal = mesh.Normals()[i];
        if (uv) c.uv = mesh.Uv()[i];
        if (uv2) c.uv2 = mesh.Uv2()[i];
        if (colors) c.color = mesh.Colors()[i];
        return c;
    }
};

// Strict order by x, then y, then z, so the end a cut is measured from is chosen by place and not
// by vertex index.
bool Before(const Vector3& a, const Vector3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

struct PositionKey {
    std::uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};
struct PositionHash {
    size_t operator()(const PositionKey& k) const { return (size_t(k.x) * 73856093u) ^ (size_t(k.y) * 19349663u) ^ (size_t(k.z) * 83492791u); }
};

// Points on the plane, welded by their exact position: a cut edge is split at the
// same bits from both faces beside it, so welding needs no tolerance.
class Welds {
public:
    // Ids are handed out as 0, 1, 2 in order of first sight, so an id is also the index into
    // Points().
    int Of(const Vector3& p) {
        // Adding +0.0f turns -0 into +0: the two are one place but differ in their bits, and would
        // otherwise get separate ids.
        const PositionKey key{std::bit_cast<std::uint32_t>(p.x + 0.0f), std::bit_cast<std::uint32_t>(p.y + 0.0f),
                              std::bit_cast<std::uint32_t>(p.z + 0.0f)};
        auto [it, added] = ids.emplace(key, int(points.size()));
        if (added) points.push_back(p);
        return it->second;
    }
    const std::vector<Vector3>& Points() const { return points; }

private:
    std::unordered_map<PositionKey, int, PositionHash> ids;
    std::vector<Vector3> points;
};

// One half under construction. Vertices are copied in when a triangle first asks for them. The
// Source is held by reference and must live until Build has run.
class Piece {
public:
    Piece(const Source& source, int subMeshes) : source(source), fromOriginal(source.mesh.Vertices().size(), -1), subs(size_t(subMeshes)) {}

    // fromOriginal holds -1 until the source vertex is first used here, then its index in this
    // piece. The weld is read on that first call only.
    std::uint32_t Original(std::uint32_t i, int weld) {
        if (fromOriginal[i] < 0) fromOriginal[i] = int(Add(source.At(i), weld));
        return std::uint32_t(fromOriginal[i]);
    }
    // Keyed by the pair of source indices: triangles that share both indices share the vertex,
    // while faces across a uv seam get separate vertices that still carry the same weld id.
    std::uint32_t Cut(std::uint64_t edge, const Corner& c, int weld) {
        auto [it, added] = fromCut.emplace(edge, 0u);
        if (added) it->second = Add(c, weld);
        return it->second;
    }
    // An edge lies on the plane when both its ends have weld ids. Ends with the same id have
    // collapsed to one point and would add an edge from a point to itself, so they are skipped.
    void Triangle(int sub, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        subs[size_t(sub)].insert(subs[size_t(sub)].end(), {a, b, c});
        const std::array<std::uint32_t, 3> t{a, b, c};
        for (int e = 0; e < 3; ++e) {
            const int wa = welds[t[size_t(e)]], wb = welds[t[size_t((e + 1) % 3)]];
            if (wa >= 0 && wb >= 0 && wa != wb) OnPlaneEdge(wa, wb);
        }
    }

    // The outline of the missing section: on-plane edges of this piece not matched by
    // the reverse edge within it, reversed so they run the way the cap must.
    std::vector<std::vector<std::uint32_t>> CapLoops() const {
        // A multimap, because outlines that touch at a point give that point several outgoing
        // edges. Edges are erased as they are walked, so the outer loop ends.
        std::unordered_multimap<int, int> next;
        for (const auto& [key, count] : edges)
            for (int k = 0; k < count; ++k) next.emplace(int(key >> 32), int(key & 0xffffffffu));
        std::vector<std::vector<std::uint32_t>> loops;
        while (!next.empty()) {
            auto it = next.begin();
            const int start = it->first;
            std::vector<std::uint32_t> loop{std::uint32_t(start)};
            int at = it->second;
            next.erase(it);
            while (at != start) {
                auto step = next.find(at);
                if (step == next.end()) break;  // an open chain: nothing to cap there
                loop.push_back(std::uint32_t(at));
                at = step->second;
                next.erase(step);
            }
            if (at == start && loop.size() >= 3) loops.push_back(std::move(loop));
        }
        return loops;
    }

    std::shared_ptr<Mesh> Build(const Welds& weldPoints, const Vector3& capNormal, const Vector3& u, const Vector3& v,
                                const Vector2& uvOrigin, float uvScale, int capSubMesh) {
        const auto loops = CapLoops();
        // Flattened points keep their weld ids as indices, so the loops can refer to them directly
        // and a returned index leads back to its 3D point.
        std::vector<Vector2> flat;
        flat.reserve(weldPoints.Points().size());
        for (const Vector3& p : weldPoints.Points()) flat.push_back({Vector3::Dot(p, u), Vector3::Dot(p, v)});
        const std::vector<std::uint32_t> capTriangles = TriangulateLoops(flat, loops);
        if (subs.size() <= size_t(capSubMesh)) subs.resize(size_t(capSubMesh) + 1);
        // Cap corners are new vertices, one per weld point. Sharing them with the cut faces would
        // leave no room for the cap's own flat normal and uv.
        std::unordered_map<std::uint32_t, std::uint32_t> capVertex;
        auto& cap = subs[size_t(capSubMesh)];
        for (std::uint32_t w : capTriangles) {
            auto [it, added] = capVertex.emplace(w, 0u);
            if (added) {
                Corner c;
                c.position = weldPoints.Points()[w];
                c.normal = capNormal;
                c.uv = (Vector2(Vector3::Dot(c.position, u), Vector3::Dot(c.position, v)) - uvOrigin) * uvScale;
                it->second = Add(c, -1);
            }
            cap.push_back(it->second);
        }

        auto mesh = std::make_shared<Mesh>();
        mesh->name = source.mesh.name;
        mesh->SetVertices(std::move(positions));
        // The cap needs normals and uv even when the source had none; uv2 and colours are written
        // only if the source had them.
        if (source.normals || !cap.empty()) mesh->SetNormals(std::move(normals));
        mesh->SetUv(std::move(uv));
        if (source.uv2) mesh->SetUv2(std::move(uv2));
        if (source.colors) mesh->SetColors(std::move(colors));
        mesh->SetSubMeshCount(int(subs.size()));
        for (size_t s = 0; s < subs.size(); ++s) mesh->SetTriangles(std::move(subs[s]), int(s));
        return mesh;
    }

private:
    std::uint32_t Add(const Corner& c, int weld) {
        positions.push_back(c.position);
        normals.push_back(c.normal);
        uv.push_back(c.uv);
        uv2.push_back(c.uv2);
        colors.push_back(c.color);
        welds.push_back(weld);
        return std::uint32_t(positions.size() - 1);
    }
    // Example: edge 3 -> 7 first looks for the key (3, 7), which is how an earlier 7 -> 3 was
    // stored, and cancels one of it. If there is none, it is stored as (7, 3), and the cap will
    // run 7 -> 3.
    void OnPlaneEdge(int a, int b) {
        const std::uint64_t reverse = (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b);
        if (auto it = edges.find(reverse); it != edges.end() && it->second > 0) {
            if (--it->second == 0) edges.erase(it);
            return;
        }
        ++edges[(std::uint64_t(std::uint32_t(b)) << 32) | std::uint32_t(a)];
    }

    const Source& source;
    std::vector<int> fromOriginal;
    std::unordered_map<std::uint64_t, std::uint32_t> fromCut;
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<Color> colors;
    std::vector<int> welds;  // per vertex: its on-plane point, or -1
    std::vector<std::vector<std::uint32_t>> subs;
    // on-plane edges a -> b still unmatched, each keyed as its reverse (b << 32 | a):
    // the way the cap runs along it
    std::unordered_map<std::uint64_t, int> edges;
};

Corner Between(const Corner& a, const Corner& b, float t) {
    Corner c;
    c.position = Vector3::LerpUnclamped(a.position, b.position, t);
    c.normal = Vector3::LerpUnclamped(a.normal, b.normal, t).Normalized();
    c.uv = Vector2::LerpUnclamped(a.uv, b.uv, t);
    c.uv2 = Vector2::LerpUnclamped(a.uv2, b.uv2, t);
    c.color = Color::LerpUnclamped(a.color, b.color, t);
    return c;
}

}  // namespace

SlicedMesh Slice(const Mesh& mesh, const Plane& plane, int capSubMesh) {
    const auto& vertices = mesh.Vertices();
    const Bounds bounds = mesh.GetBounds();
    const Vector3 size = bounds.Size();
    // The tolerance grows with the mesh's largest side but does not fall below 1e-5: a side of 20
    // gives 2e-4, so a vertex 1e-4 from the plane counts as on it.
    const float eps = 1e-5f * std::max({1.0f, size.x, size.y, size.z});
    std::vector<float> distance(vertices.size());
    std::vector<int> side(vertices.size());
    bool anyNegative = false, anyPositive = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const float d = plane.GetDistanceToPoint(vertices[i]);
        distance[i] = d;
        side[i] = d > eps ? 1 : (d < -eps ? -1 : 0);
        anyNegative |= side[i] < 0;
        anyPositive |= side[i] > 0;
    }
    // A mesh that merely touches the plane, or has no vertices, ends here too.
    if (!anyNegative || !anyPositive) return {};

    const Source source(mesh);
    const int subMeshes = std::max(mesh.SubMeshCount(), capSubMesh + 1);
    Piece negative(source, subMeshes), positive(source, subMeshes);
    Welds welds;
    auto pieceOf = [&](int s) -> Piece& { return s < 0 ? negative : positive; };
    auto weldOf = [&](std::uint32_t i) { return side[i] == 0 ? welds.Of(vertices[i]) : -1; };
    auto original = [&](Piece& piece, std::uint32_t i) { return piece.Original(i, weldOf(i)); };
    // The same edge is cut at the same point from both faces beside it: the corners
    // are taken in position order, whichever face asks.
    std::unordered_map<std::uint64_t, std::pair<Corner, int>> cuts;
    // Both pieces take their corner from one cached cut, so the halves meet at identical
    // positions. The key is formed before the swap and does not depend on which end comes first.
    auto cut = [&](Piece& piece, std::uint32_t i, std::uint32_t j) {
        const std::uint64_t key = (std::uint64_t(std::min(i, j)) << 32) | std::max(i, j);
        auto it = cuts.find(key);
        if (it == cuts.end()) {
            if (Before(vertices[j], vertices[i]) || (vertices[i] == vertices[j] && j < i)) std::swap(i, j);
            // The ends lie on opposite sides beyond the tolerance, so the divisor cannot be zero.
            // Distances 1 and -3 give t = 1 / 4, a quarter of the way from i to j.
            const float t = distance[i] / (distance[i] - distance[j]);
            const Corner c = Between(source.At(i), source.At(j), t);
            it = cuts.emplace(key, std::make_pair(c, welds.Of(c.position))).first;
        }
        return piece.Cut(key, it->second.first, it->second.second);
    };

    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& indices = mesh.GetTriangles(s);
        for (size_t k = 0; k + 2 < indices.size(); k += 3) {
            std::array<std::uint32_t, 3> t{indices[k], indices[k + 1], indices[k + 2]};
            const std::array<int, 3> sides{side[t[0]], side[t[1]], side[t[2]]};
            const bool hasNegative = std::min({sides[0], sides[1], sides[2]}) < 0;
            const bool hasPositive = std::max({sides[0], sides[1], sides[2]}) > 0;
            if (!hasNegative || !hasPositive) {
                int to = hasNegative ? -1 : 1;
                if (!hasNegative && !hasPositive) {
                    // A face in the plane bounds the piece behind it.
                    const Vector3 face = Vector3::Cross(vertices[t[1]] - vertices[t[0]], vertices[t[2]] - vertices[t[0]]);
                    const float facing = Vector3::Dot(face, plane.normal);
                    if (facing == 0.0f) continue;
                    // Facing along the normal means the negative piece. The face's edges then
                    // cancel those of its neighbours there, so no second cap is laid over it.
                    to = facing > 0.0f ? -1 : 1;
                }
                Piece& piece = pieceOf(to);
                piece.Triangle(s, original(piece, t[0]), original(piece, t[1]), original(piece, t[2]));
                continue;
            }
            // Turn the corners (keeping the winding) so the odd one comes first: the
            // corner on the plane, or else the one alone on its side.
            int first = 0;
            const auto zero = std::find(sides.begin(), sides.end(), 0);
            if (zero != sides.end()) {
                first = int(zero - sides.begin());
            } else {
                // With sides {1, -1, 1} corner 1 differs from both others, so it becomes o, and
                // the order 1, 2, 0 keeps the winding.
                for (int c = 0; c < 3; ++c)
                    if (sides[size_t(c)] != sides[size_t((c + 1) % 3)] && sides[size_t(c)] != sides[size_t((c + 2) % 3)]) first = c;
            }
            std::rotate(t.begin(), t.begin() + first, t.end());
            const std::uint32_t o = t[0], a = t[1], b = t[2];
            if (side[o] == 0) {
                Piece& pa = pieceOf(side[a]);
                Piece& pb = pieceOf(side[b]);
                pa.Triangle(s, original(pa, o), original(pa, a), cut(pa, a, b));
                pb.Triangle(s, original(pb, o), cut(pb, a, b), original(pb, b));
            } else {
                // The plane cuts off o as a triangle and leaves the quad p, a, b, q, split along
                // p-b. The cut edge runs p to q in the lone piece and q to p in the other, so
                // their caps face opposite ways.
                Piece& lone = pieceOf(side[o]);
                Piece& pair = pieceOf(side[a]);
                lone.Triangle(s, original(lone, o), cut(lone, o, a), cut(lone, o, b));
                const std::uint32_t p = cut(pair, o, a), q = cut(pair, o, b);
                pair.Triangle(s, p, original(pair, a), original(pair, b));
                pair.Triangle(s, p, original(pair, b), q);
            }
        }
    }

    // Cap frames: (u, v) with Cross(u, v) = +normal for the negative piece's cap, which
    // faces along the normal; the positive piece's faces the other way.
    const Vector3 n = plane.normal;
    // A helper nearly parallel to n would leave a cross product with almost no length to
    // normalize, so a plane facing mostly up or down uses right instead.
    const Vector3 helper = std::abs(n.y) < 0.9f ? Vector3::up : Vector3::right;
    const Vector3 u = Vector3::Cross(helper, n).Normalized();
    const Vector3 v = Vector3::Cross(n, u);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& p : welds.Points()) {
        const Vector2 q{Vector3::Dot(p, u), Vector3::Dot(p, v)};
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    // One scale for both axes keeps the cap's proportions: extents of 4 by 2 give 0.25, so uv runs
    // 0..1 and 0..0.5.
    const float scale = extent > 0.0f ? 1.0f / extent : 1.0f;
    SlicedMesh result;
    result.sliced = true;
    result.negative = negative.Build(welds, n, u, v, lo, scale, capSubMesh);
    // Swapping u and v gives Cross(v, u) = -n, and the components of the uv origin have to swap
    // with them.
    result.positive = positive.Build(welds, -n, v, u, {lo.y, lo.x}, scale, capSubMesh);
    return result;
}

}  // namespace engine
