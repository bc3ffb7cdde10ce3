/*
 * Walks a canvas depth first and appends its active graphics with the clip rect they inherit, so
 * parents come before their children.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rects that lie apart collapse to zero size rather than invert: 0..10 and 20..30 give 20..20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void Visit(const Transform& t, std::optional<Rect> clip, std::vector<DrawItem>& out) {
    const GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) out.push_back({g, clip});
    // Masks apply after the object's own graphics are queued, so they clip just its descendants.
    for (RectMask* mask : go.GetComponents<RectMask>()) {
        if (!mask->IsActiveAndEnabled()) continue;
        if (auto r = mask->ScreenRect()) clip = clip ? Intersect(*clip, *r) : *r;
    }
    for (const Transform* child : t.Children()) Visit(*child, clip, out);
}

}  // namespace

void CollectGraphics(const Canvas& canvas, std::vector<DrawItem>& out) {
    // Visit tests activeSelf alone, so inactive ancestors are caught here.
    if (!canvas.gameObject().ActiveInHierarchy()) return;
    Visit(canvas.transform(), std::nullopt, out);
}

}  // namespace engine
