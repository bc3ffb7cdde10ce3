#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle:
//   anchorMin/anchorMax  fractions of the parent rect the element's corners are tied to
//   pivot                fraction of its own rect that sits at its position
//   anchoredPosition     the pivot's offset from the anchors' reference point
//   sizeDelta            how much bigger the rect is than the span of its anchors
// Rotation, scale and the local z are the Transform's. Sibling order is draw order.
//
// The pose is written into the Transform's local position whenever a layout value
// changes and on every canvas layout pass; a local position set from outside (a tween,
// a drag) is taken back as the new anchored position.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform : public Behaviour<RectTransform, Transform> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);

    // The lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rectangle in its own local space (the pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Changes sizeDelta so that the rect has this size along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in world space (screen pixels on an overlay canvas): bottom-left,
    // top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Where the screen point falls in local space, seen straight through the screen
    // (rotation and scale included). False when the rect is seen edge-on or is
    // scaled to nothing.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Writes the pose of this element and of every rect below it into their
    // transforms. Canvases call it each frame; setters call it for their subtree.
    void Layout();

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;  // the anchors' point in the parent's local space
    // The same, given the parent's rect.
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    Vector2 AnchoredPositionIn(const Rect& parentRect) const;
    Rect RectIn(const Rect& parentRect) const;
    void LayoutIn(const Rect& parentRect);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // What the last layout wrote, to tell an outside move from our own. A copy has
    // written nothing yet: its stored anchored position is the truth.
    struct Written {
        bool valid = false;
        Vector2 local;
        Vector2 reference;
        ObjectId parent;
        Written() = default;
        Written(const Written&) {}
        Written& operator=(const Written&) { return *this; }
    } written;
};

// A new object with a RectTransform under parent (or at the root of the active scene).
RectTransform& CreateUIObject(std::string name, Ref<Transform> parent = {});

}  // namespace engine
