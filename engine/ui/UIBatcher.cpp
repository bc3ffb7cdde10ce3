#include "engine/ui/UIBatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

UIVertex Mix(const UIVertex& a, const UIVertex& b, float t) {
    return {Vector2::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
            Color::LerpUnclamped(a.color, b.color, t)};
}

// Keeps the part of a convex polygon on the inner side of one edge of the clip.
void ClipEdge(std::vector<UIVertex>& poly, int axis, float bound, bool keepBelow) {
    std::vector<UIVertex> out;
    auto inside = [&](const UIVertex& v) { return keepBelow ? v.position[axis] <= bound : v.position[axis] >= bound; };
    for (size_t i = 0; i < poly.size(); ++i) {
        const UIVertex& a = poly[i];
        const UIVertex& b = poly[(i + 1) % poly.size()];
        bool inA = inside(a), inB = inside(b);
        if (inA) out.push_back(a);
        if (inA != inB) out.push_back(Mix(a, b, (bound - a.position[axis]) / (b.position[axis] - a.position[axis])));
    }
    poly = std::move(out);
}

class Appender {
public:
    explicit Appender(UIDrawList& list) : list(list) {}

    // Triangles of one texture in screen space; cut to the clip when they cross it.
    void Part(const std::shared_ptr<Texture>& texture, const std::vector<UIVertex>& vertices,
              const std::vector<std::uint32_t>& indices, const std::optional<Rect>& clip) {
        bool whole = !clip || std::all_of(vertices.begin(), vertices.end(), [&](auto& v) { return Inside(v, *clip); });
        if (whole) {
            Append(texture, vertices, indices);
            return;
        }
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::vector<UIVertex> poly{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            ClipEdge(poly, 0, clip->XMin(), false);
            ClipEdge(poly, 0, clip->XMax(), true);
            ClipEdge(poly, 1, clip->YMin(), false);
            ClipEdge(poly, 1, clip->YMax(), true);
            if (poly.size() < 3) continue;
            std::vector<std::uint32_t> fan;
            for (std::uint32_t k = 1; k + 1 < poly.size(); ++k) fan.insert(fan.end(), {0, k, k + 1});
            Append(texture, poly, fan);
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
        if (list.batches.empty() || list.batches.back().texture != texture)
            list.batches.push_back({texture, static_cast<std::uint32_t>(list.indices.size()), 0});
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
    if (std::fabs(toScreen(0, 1)) > 1e-6f || std::fabs(toScreen(1, 0)) > 1e-6f) return std::nullopt;
    const Vector3 a = toScreen.MultiplyPoint3x4({opaque.XMin(), opaque.YMin(), 0});
    const Vector3 b = toScreen.MultiplyPoint3x4({opaque.XMax(), opaque.YMax(), 0});
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y), x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    if (clip) {
        x0 = std::max(x0, clip->XMin()), y0 = std::max(y0, clip->YMin());
        x1 = std::min(x1, clip->XMax()), y1 = std::min(y1, clip->YMax());
    }
    x0 = std::ceil(x0) + 1, y0 = std::ceil(y0) + 1, x1 = std::floor(x1) - 1, y1 = std::floor(y1) - 1;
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
    Canvas::UpdateAllLayouts();
    std::vector<DrawItem> items;
    for (Canvas* canvas : Canvas::ActiveCanvases()) CollectGraphics(*canvas, items);
    for (const DrawItem& item : items) item.graphic->PrepareForDraw();

    Appender append(out);
    UIMesh mesh;
    for (const DrawItem& item : items) {
        const Graphic& g = *item.graphic;
        RectTransform* rt = g.rectTransform();
        if (!rt || g.DrawColor().a <= 0.0f) continue;
        mesh.Clear();
        g.PopulateMesh(mesh);
        Matrix4x4 toScreen = rt->LocalToWorldMatrix();
        for (const UIMesh::Part& part : mesh.parts) {
            std::vector<UIVertex> screen = part.vertices;
            for (UIVertex& v : screen) v.position = Vector2(toScreen.MultiplyPoint3x4(Vector3(v.position)));
            append.Part(part.texture, screen, part.indices, item.clip);
        }
        if (const std::optional<Rect> opaque = g.OpaqueRect())
            if (const std::optional<Rect> pixels = CoveredPixels(toScreen, *opaque, item.clip))
                out.covered.push_back(*pixels);
    }
}

}  // namespace engine
