#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Canvases that are on, in the order they came on.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

bool UnderAnotherCanvas(const Canvas& canvas) {
    Transform* parent = canvas.transform().ParentPtr();
    return parent && parent->gameObject().GetComponentInParent<Canvas>() != nullptr;
}

}  // namespace

float Canvas::ScaleFactor() const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || Screen::width <= 0 || Screen::height <= 0)
        return 1.0f;
    float logWidth = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

RectTransform* Canvas::rectTransform() const { return ComponentCast<RectTransform>(&transform()); }

void Canvas::UpdateLayout() {
    RectTransform* rect = rectTransform();
    if (!rect || UnderAnotherCanvas(*this)) return;  // a nested canvas is laid out by its parent
    float scale = ScaleFactor();
    Vector2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    // World space of an overlay is screen pixels: the root sits on the screen's centre.
    rect->SetLocalScale({scale, scale, 1.0f});
    rect->SetLocalRotation(Quaternion::identity);
    // The setters lay out the whole tree, so only what changed is set (screen resizes).
    if (!(rect->AnchorMin() == Vector2::zero && rect->AnchorMax() == Vector2::zero))
        rect->SetAnchors(Vector2::zero, Vector2::zero);
    if (!(rect->Pivot() == Vector2{0.5f, 0.5f})) rect->SetPivot({0.5f, 0.5f});
    if (!(rect->SizeDelta() == screen / scale)) rect->SetSizeDelta(screen / scale);
    if (!(rect->AnchoredPosition() == screen * 0.5f)) rect->SetAnchoredPosition(screen * 0.5f);
    // Groups first, parents before children, then one pass that also picks up
    // re-parented rects and moves made from outside.
    std::vector<std::pair<int, LayoutGroup*>> groups;  // depth, group
    for (LayoutGroup* group : LayoutGroup::OnGroups()) {
        int depth = 0;
        const Canvas* root = nullptr;
        for (const Transform* t = &group->transform(); t; t = t->ParentPtr(), ++depth)
            if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
        if (root == this) groups.emplace_back(depth, group);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, group] : groups) group->Arrange();
    rect->Layout();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Registry())
        if (!UnderAnotherCanvas(*c) && c->rectTransform()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

void Canvas::UpdateAllLayouts() {
    for (Canvas* canvas : ActiveCanvases()) canvas->UpdateLayout();
}

void Canvas::Awake() {
    if (!rectTransform()) LogError("Canvas on '" + gameObject().Name() + "' needs a RectTransform; it will not draw");
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    UpdateLayout();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
