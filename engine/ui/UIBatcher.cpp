/*
 * Builds the frame's UI triangles in two passes over the collected graphics. The first works out
 * each visible graphic's matrix and the pixels it hides; the second has each graphic fill a mesh,
 * moves it to screen space and hands it to Appender. Appender clips triangles to the mask, cuts
 * away what later graphics hide, and joins consecutive parts of one texture into a batch. The
 * hiding pass must finish first, because a graphic is cut by those drawn after it.
 */
#include "engine/ui/UIBatcher.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Blends position, texture coordinates and colour alike, so a cut edge shows the same picture as
// before the cut.
UIVertex Mix(const UIVertex& a, const UIVertex& b, float t) {
    return {Vector2::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
            Color::LerpUnclamped(a.color, b.color, t)};
}

// Keeps the part of a convex polygon on the inner side of one edge of the clip.
void ClipEdge(std::vector<UIVertex>& poly, int axis, float bound, bool keepBelow) {
    std::vector<UIVertex> out;
    // Points exactly on the bound count as inside, so a polygon that only touches it is kept
    // unchanged.
    auto inside = [&](const UIVertex& v) { return keepBelow ? v.position[axis] <= bound : v.position[axis] >= bound; };
    for (size_t i = 0; i < poly.size(); ++i) {
        const UIVertex& a = poly[i];
        const UIVertex& b = poly[(i + 1) % poly.size()];
        bool inA = inside(a), inB = inside(b);
        if (inA) out.push_back(a);
        // The ends lie on different sides, so the divisor is not zero. From 10 to 30 with the
        // bound at 15, t is 0.25.
        if (inA != inB) out.push_back(Mix(a, b, (bound - a.position[axis]) / (b.position[axis] - a.position[axis])));
    }
    poly = std::move(out);
}

// Needs at least one vertex, since the search starts from the first.
Rect Bounds(const std::vector<UIVertex>& poly) {
    Vector2 lo = poly.front().position, hi = lo;
    for (const UIVertex& v : poly) lo = Vector2::Min(lo, v.position), hi = Vector2::Max(hi, v.position);
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// Sums the cross products around the outline, which give twice the area; the absolute value makes
// the winding irrelevant. A 2 by 3 rect sums to 12 either way and returns 6.
float Area(const std::vector<UIVertex>& poly) {
    float twice = 0.0f;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2 a = poly[i].position, b = poly[(i + 1) % poly.size()].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// The parts of convex polygons outside a rect: left of it, right of it, and below and
// above it between the two, each convex again.
void CutAway(std::vector<std::vector<UIVertex>>& pieces, const Rect& hole) {
    std::vector<std::vector<UIVertex>> out;
    // Clipping can leave an empty polygon or a sliver; neither is worth passing on.
    const auto keep = [&](std::vector<UIVertex> poly) {
        if (poly.size() >= 3 && Area(poly) > 1e-3f) out.push_back(std::move(poly));
    };
    for (std::vector<UIVertex>& poly : pieces) {
        // A piece clear of the hole passes through in one part, which avoids needless extra
        // triangles.
        if (!Bounds(poly).Overlaps(hole)) {
            out.push_back(std::move(poly));
            continue;
        }
        // For a hole from x 10 to 20, left ends at 10, right starts at 20 and middle spans the
        // two. The pieces share edges but don't overlap, so a translucent graphic is not blended
        // twice.
        std::vector<UIVertex> left = poly, right = poly, middle = std::move(poly);
        ClipEdge(left, 0, hole.XMin(), true);
        ClipEdge(right, 0, hole.XMax(), false);
        ClipEdge(middle, 0, hole.XMin(), false);
        ClipEdge(middle, 0, hole.XMax(), true);
        std::vector<UIVertex> below = middle, above = std::move(middle);
        ClipEdge(below, 1, hole.YMin(), true);
        ClipEdge(above, 1, hole.YMax(), false);
        keep(std::move(left));
        keep(std::move(right));
        keep(std::move(below));
        keep(std::move(above));
    }
    pieces = std::move(out);
}

class Appender {
public:
    explicit Appender(UIDrawList& list) : list(list) {}

    // Triangles of one texture in screen space; cut to the clip when they cross it, and
    // away where a graphic drawn later hides them.
    void Part(const std::shared_ptr<Texture>& texture, const std::vector<UIVertex>& vertices,
              const std::vector<std::uint32_t>& indices, const std::optional<Rect>& clip, std::span<const Rect> hidden) {
        if (vertices.empty()) return;
        const Rect bounds = Bounds(vertices);
        // Without a clip everything counts as whole, so clip is read further down only when it
        // exists.
        const bool whole = !clip || std::all_of(vertices.begin(), vertices.end(), [&](auto& v) { return Inside(v, *clip); });
        const bool seen = std::none_of(hidden.begin(), hidden.end(), [&](const Rect& r) { return r.Overlaps(bounds); });
        if (whole && seen) {
            // The common case keeps the shared vertices and indices as they are instead of
            // splitting into separate triangles.
            Append(texture, vertices, indices);
            return;
        }
        std::vector<std::vector<UIVertex>> pieces;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::vector<UIVertex> poly{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            if (!whole) {
                ClipEdge(poly, 0, clip->XMin(), false);
                ClipEdge(poly, 0, clip->XMax(), true);
                ClipEdge(poly, 1, clip->YMin(), false);
                ClipEdge(poly, 1, clip->YMax(), true);
            }
            // The clip may have removed the triangle entirely.
            if (poly.size() < 3) continue;
            // Each hole cuts the pieces left by the one before, so overlapping holes need no
            // special handling.
            pieces.assign(1, std::move(poly));
            for (const Rect& hole : hidden)
                if (hole.Overlaps(bounds)) CutAway(pieces, hole);
            for (const std::vector<UIVertex>& piece : pieces) {
                std::vector<std::uint32_t> fan;
                // Pieces are convex, so a fan from corner 0 fills them: five corners give 0 1 2, 0
                // 2 3 and 0 3 4.
                for (std::uint32_t k = 1; k + 1 < piece.size(); ++k) fan.insert(fan.end(), {0, k, k + 1});
                Append(texture, piece, fan);
            }
        }
    }

private:
    static bool Inside(const UIVertex& v, const Rect& r) {
        return v.position.x >= r.XMin() && v.position.x <= r.XMax() && v.position.y >= r.YMin() &&
               v.position.y <= r.YMax();
    }

    void Append(const std::shared_ptr<Texture>& texture, const std::vector<UIVertex>& vertices,
                const std::vector<std::uint32_t>& indices) {
        if (indices.empty()) return;
        // Only the last batch can be extended. Returning to an earlier texture opens a new batch,
        // because merging would change the draw order.
        if (list.batches.empty() || list.batches.back().texture != texture)
            list.batches.push_back({texture, static_cast<std::uint32_t>(list.indices.size()), 0});
        // Incoming indices count from their own first vertex: with 100 vertices already listed,
        // index 2 becomes 102.
        auto base = static_cast<std::uint32_t>(list.vertices.size());
        list.vertices.insert(list.vertices.end(), vertices.begin(), vertices.end());
        for (std::uint32_t index : indices) list.indices.push_back(base + index);
        list.batches.back().indexCount += static_cast<std::uint32_t>(indices.size());
    }

    UIDrawList& list;
};

// The whole pixels inside a graphic's opaque rect on the screen, one pixel in from its
// edges so that no filtered or rounded edge counts; nothing when turned or too small.
std::optional<Rect> CoveredPixels(const Matrix4x4& toScreen, const Rect& opaque, const std::optional<Rect>& clip) {
    // These terms are non-zero when x and y mix, as in a rotation, and then the area is no longer
    // an upright rect.
    if (std::fabs(toScreen(0, 1)) > 1e-6f || std::fabs(toScreen(1, 0)) > 1e-6f) return std::nullopt;
    const Vector3 a = toScreen.MultiplyPoint3x4({opaque.XMin(), opaque.YMin(), 0});
    const Vector3 b = toScreen.MultiplyPoint3x4({opaque.XMax(), opaque.YMax(), 0});
    // A negative scale swaps the corners, so they are sorted again.
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y), x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    if (clip) {
        x0 = std::max(x0, clip->XMin()), y0 = std::max(y0, clip->YMin());
        x1 = std::min(x1, clip->XMax()), y1 = std::min(y1, clip->YMax());
    }
    // An extent of 10.3 to 50.7 becomes 12 to 49.
    x0 = std::ceil(x0) + 1, y0 = std::ceil(y0) + 1, x1 = std::floor(x1) - 1, y1 = std::floor(y1) - 1;
    // Written as a negation so that NaN coordinates are rejected too.
    if (!(x1 > x0 && y1 > y0)) return std::nullopt;
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

void UIDrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    covered.clear();
}

void BuildUIDrawList(UIDrawList& out) {
    out.Clear();
    // Comes first because the later steps read the rects and matrices that layout settles.
    Canvas::UpdateAllLayouts();
    std::vector<DrawItem> items;
    for (Canvas* canvas : Canvas::ActiveCanvases()) CollectGraphics(*canvas, items);
    // Runs for every item before any mesh is built, because labels can share an atlas: glyphs
    // requested by one are then present before another reads the atlas size.
    for (const DrawItem& item : items) item.graphic->PrepareForDraw();

    // What each graphic hides, first, so that what lies under a later one is not drawn.
    // Graphics that draw nothing keep no matrix.
    std::vector<std::optional<Matrix4x4>> toScreen(items.size());
    // Filled in step with out.covered and in rising order, which lets the second pass advance
    // through it without searching.
    std::vector<size_t> coveredBy;  // the item that hides each of out.covered
    for (size_t i = 0; i < items.size(); ++i) {
        const Graphic& g = *items[i].graphic;
        RectTransform* rt = g.rectTransform();
        if (!rt || g.DrawColor().a <= 0.0f) continue;
        toScreen[i] = rt->LocalToWorldMatrix();
        if (const std::optional<Rect> opaque = g.OpaqueRect())
            if (const std::optional<Rect> pixels = CoveredPixels(*toScreen[i], *opaque, items[i].clip)) {
                out.covered.push_back(*pixels);
                coveredBy.push_back(i);
            }
    }

    Appender append(out);
    UIMesh mesh;
    size_t later = 0;  // the first of out.covered hidden by a graphic after this one
    for (size_t i = 0; i < items.size(); ++i) {
        if (!toScreen[i]) continue;
        while (later < coveredBy.size() && coveredBy[later] <= i) ++later;
        // If items 2 and 5 hide something, item 2 is cut only by 5's rect and item 5 by neither. A
        // graphic is never cut by its own rect.
        const std::span<const Rect> hidden(out.covered.data() + later, out.covered.size() - later);
        mesh.Clear();
        items[i].graphic->PopulateMesh(mesh);
        for (const UIMesh::Part& part : mesh.parts) {
            // A copy, because the mesh is in the graphic's local units while clips and hidden
            // rects are in screen pixels.
            std::vector<UIVertex> screen = part.vertices;
            for (UIVertex& v : screen) v.position = Vector2(toScreen[i]->MultiplyPoint3x4(Vector3(v.position)));
            append.Part(part.texture, screen, part.indices, items[i].clip, hidden);
        }
    }
}

}  // namespace engine
