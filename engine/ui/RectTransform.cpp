/*
 * Places UI rects by writing anchors, pivot and offsets into the Transform's local position,
 * parents before children. Layout fetches the parent's rect once, and LayoutIn hands each rect
 * down to the children. Every layout notes in written what it stored; a local position that
 * differs later counts as an outside move and is turned back into an anchored position. The
 * setters end in Layout, so the subtree follows at once.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A root gets the default id, so moving to or from the root also counts as a re-parent.
ObjectId IdOf(const Transform* t) { return t ? t->InstanceId() : ObjectId{}; }

// Exact on purpose: the value compared was read back from the transform, so an untouched position
// matches without a tolerance.
bool SameBits(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

Vector2 RectTransform::AnchoredPosition() const { return AnchoredPositionIn(ParentRect()); }

Vector2 RectTransform::AnchoredPositionIn(const Rect& parentRect) const {
    Vector2 local(LocalPosition());
    if (!written.valid || SameBits(local, written.local)) return anchoredPosition;
    // Moved from outside: against the anchors it was laid out for, or, after a
    // re-parent, against the new parent's.
    Vector2 reference = written.parent == IdOf(ParentPtr()) ? written.reference : AnchorReferenceIn(parentRect);
    // If layout wrote x 15 for a reference of 10, and a tween then sets 40, the anchored x becomes
    // 30.
    return local - reference;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    anchoredPosition = AnchoredPosition();
    anchorMin = value;
    Layout();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchoredPosition = AnchoredPosition();
    anchorMax = value;
    Layout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchoredPosition = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    Layout();
}

void RectTransform::SetPivot(Vector2 value) {
    anchoredPosition = AnchoredPosition();
    pivot = value;
    Layout();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition = value;
    Layout();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    anchoredPosition = AnchoredPosition();
    sizeDelta = value;
    Layout();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta, pivot); }

// With a sizeDelta of 100, a pivot of 0.25 and an anchored position of 0, the offsets are -25 and
// 75.
Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta, Vector2::one - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - OffsetMin();
    // The pivot moves by its distance from the upper corner, which therefore stays: from anchored
    // 0, delta 100 and pivot 0.5, an offset of 10 gives 5 and 90, and the upper offset is still
    // 50.
    anchoredPosition = AnchoredPosition() + Vector2::Scale(offset, Vector2::one - pivot);
    sizeDelta -= offset;
    Layout();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - OffsetMax();
    // Here the pivot moves by its own fraction, which holds the lower corner.
    anchoredPosition = AnchoredPosition() + Vector2::Scale(offset, pivot);
    sizeDelta += offset;
    Layout();
}

Rect RectTransform::ParentRect() const {
    auto* parent = ComponentCast<RectTransform>(ParentPtr());
    // Under a parent that is no RectTransform the anchors add nothing, and sizeDelta is the whole
    // size.
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // Anchors 0 and 1 in a parent 400 wide with a sizeDelta of -20 give 380.
    Vector2 size = Vector2::Scale(parentRect.Size(), anchorMax - anchorMin) + sizeDelta;
    return {Vector2{-pivot.x * size.x, -pivot.y * size.y}, size};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta;
    // For a size of 250 with anchors 0 and 0.5 in a parent of 400, the delta is 250 - 200 = 50.
    delta[i] = size - ParentRect().Size()[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(delta);
}

Vector2 RectTransform::AnchorReference() const { return AnchorReferenceIn(ParentRect()); }

Vector2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
    // Between spread anchors the reference lies at the pivot's fraction: 0.2 and 0.8 with a pivot
    // of 0.5 give 0.5.
    Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parent.Position() + Vector2::Scale(parent.Size(), anchor);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    return {TransformPoint({r.XMin(), r.YMin()}), TransformPoint({r.XMin(), r.YMax()}),
            TransformPoint({r.XMax(), r.YMax()}), TransformPoint({r.XMax(), r.YMin()})};
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    // The overlay looks along +z: meet that line with the rect's plane.
    Vector3 normal = Rotation() * Vector3::forward;
    Vector3 scale = LossyScale();
    // Edge-on, the division by normal.z would blow up; a zero scale cannot be inverted.
    if (std::fabs(normal.z) < 1e-6f || scale.x == 0.0f || scale.y == 0.0f) return false;
    Vector3 origin(screenPoint);
    float t = Vector3::Dot(Position() - origin, normal) / normal.z;
    local = Vector2(InverseTransformPoint(origin + Vector3::forward * t));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    if (!ScreenPointToLocal(screenPoint, local)) return false;
    Rect r = GetRect();
    // Edges count as inside, so a point on a shared edge is in both rects.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

void RectTransform::Layout() { LayoutIn(ParentRect()); }

void RectTransform::LayoutIn(const Rect& parentRect) {
    // The parent's rect comes down the walk, so each element is laid out in constant
    // time instead of asking every ancestor for its rect again.
    anchoredPosition = AnchoredPositionIn(parentRect);
    Vector2 reference = AnchorReferenceIn(parentRect);
    Vector3 local = LocalPosition();
    Vector2 xy = reference + anchoredPosition;
    SetLocalPosition({xy.x, xy.y, local.z});
    written.valid = true;
    // Read back instead of copied from xy, so that rounding in the transform does not pass for an
    // outside move.
    written.local = Vector2(LocalPosition());
    written.reference = reference;
    written.parent = IdOf(ParentPtr());
    const Rect own = RectIn(parentRect);
    // Rects below a child that has no RectTransform are not reached from here.
    for (Transform* child : Children())
        if (auto* rect = ComponentCast<RectTransform>(child)) rect->LayoutIn(own);
}

RectTransform& CreateUIObject(std::string name, Ref<Transform> parent) {
    Scene& scene = parent ? parent->gameObject().GetScene() : World::Current().ActiveScene();
    GameObject& go = scene.CreateGameObject<RectTransform>(std::move(name), parent);
    return static_cast<RectTransform&>(go.transform());
}

}  // namespace engine
