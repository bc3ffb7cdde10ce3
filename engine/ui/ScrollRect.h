#pragma once
// A view that a person drags to move its content. The content (a child of the
// viewport) moves by its anchored position; released, it glides on with its drag
// speed, slowing by decelerationRate per second, and is kept inside the viewport:
//   Unrestricted  anywhere
//   Elastic       it can be pulled past an edge, resisting more the further it goes,
//                 and springs back over about `elasticity` seconds
//   Clamped       never past an edge
// A content smaller than the viewport rests against its start edge (top, left).
// onValueChanged carries NormalizedPosition() on every frame the content moved.
// Drags reach it through any raycast target below it: its own background image, or
// the rows, which pass drags up to it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's rect
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    Event<Vector2> onValueChanged;

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = Vector2::zero; }
    bool IsDragging() const { return dragging; }

    // 0 at the left / bottom end of the content, 1 at the right / top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

    // The viewport in use, and the content's bounds in its local space.
    RectTransform* Viewport() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;  // grown to the viewport's size when smaller

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Refs(RefVisitor& visit) override { visit(content, viewport); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    // How far the content must move to be back inside, were it moved by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalizedOnAxis(float value, int axis);
    void RememberState();

    Vector2 velocity;
    bool dragging = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Vector2 previousPosition;
    Rect previousContentBounds;
    Rect previousViewBounds;
};

}  // namespace engine
