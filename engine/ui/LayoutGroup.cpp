#include "engine/ui/LayoutGroup.h"

#include "engine/core/ActiveList.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
ActiveList<LayoutGroup>& Registry() {
    static ActiveList<LayoutGroup> list;
    return list;
}
}  // namespace

const std::vector<LayoutGroup*>& LayoutGroup::OnGroups() { return Registry().Items(); }
void LayoutGroup::OnEnable() { Registry().Add(this); }
void LayoutGroup::OnDisable() { Registry().Remove(this); }
namespace {

float AlignFactor(LayoutGroup::Align a) {
    return a == LayoutGroup::Align::Start ? 0.0f : a == LayoutGroup::Align::Center ? 0.5f : 1.0f;
}

}  // namespace

void LayoutGroup::Arrange() {
    auto* group = ComponentCast<RectTransform>(&transform());
    if (!group) return;
    std::vector<RectTransform*> children;
    for (Transform* child : group->Children())
        if (auto* rect = ComponentCast<RectTransform>(child); rect && rect->gameObject().activeSelf())
            children.push_back(rect);

    const bool row = axis == Axis::Horizontal;
    const int along = row ? 0 : 1, across = row ? 1 : 0;
    // Padding at the start and end of each direction, in the order the line runs.
    const float lineStart = row ? padding.left : padding.top, lineEnd = row ? padding.right : padding.bottom;
    const float crossStart = row ? padding.top : padding.left, crossEnd = row ? padding.bottom : padding.right;

    float total = 0.0f;
    for (RectTransform* child : children) total += child->Size()[along];
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    if (fitContent)
        group->SetSizeWithCurrentAnchors(row ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                         total + lineStart + lineEnd);
    Vector2 size = group->Size();
    float offset = (size[along] - lineStart - lineEnd - total) * AlignFactor(alongAlignment);

    // Across, f is how far from the start edge (top of a row, left of a column) a child sits.
    float f = AlignFactor(acrossAlignment);
    float position = lineStart + offset;
    for (RectTransform* child : children) {
        Vector2 childSize = child->Size();
        Vector2 pivot = child->Pivot();
        Vector2 anchorMin, anchorMax, anchored = child->AnchoredPosition(), delta = child->SizeDelta();
        // Along: anchored at the line's start edge, keeping its size.
        anchorMin[along] = anchorMax[along] = row ? 0.0f : 1.0f;
        delta[along] = childSize[along];
        float lead = row ? childSize[along] * pivot[along] : childSize[along] * (1.0f - pivot[along]);
        anchored[along] = row ? position + lead : -(position + lead);
        // Across: from the start edge (top of a row, left of a column) by f.
        float startEdge = row ? 1.0f : 0.0f;  // as an anchor fraction
        float sign = row ? -1.0f : 1.0f;      // moving away from the start edge
        if (controlChildCrossSize) {
            anchorMin[across] = 0.0f;
            anchorMax[across] = 1.0f;
            float low = row ? crossEnd : crossStart, high = row ? crossStart : crossEnd;
            delta[across] = -(low + high);
            anchored[across] = low * (1.0f - pivot[across]) - high * pivot[across];
        } else {
            anchorMin[across] = anchorMax[across] = startEdge + sign * f;
            delta[across] = childSize[across];
            float space = size[across] - crossStart - crossEnd - childSize[across];
            // The child's start edge, measured from the anchor point along `sign`.
            float fromAnchor = crossStart + space * f - f * (size[across]);
            float startToPivot = row ? childSize[across] * (1.0f - pivot[across]) : childSize[across] * pivot[across];
            anchored[across] = sign * (fromAnchor + startToPivot);
        }
        child->SetAnchors(anchorMin, anchorMax);
        child->SetSizeDelta(delta);
        child->SetAnchoredPosition(anchored);
        position += childSize[along] + spacing;
    }
}

}  // namespace engine
