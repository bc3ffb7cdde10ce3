#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider.
// The fill rect spans from the start to the value and the handle sits at the value,
// both by their anchors inside their parents. A press on the handle keeps the grip
// offset, so the value does not jump.
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Behaviour<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    // Always within [minValue, maxValue], and whole when wholeNumbers is set.
    float Value() const { return Constrain(value); }
    // Raises onValueChanged when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void Refs(RefVisitor& visit) override {
        Selectable::Refs(visit);
        visit(fillRect, handleRect);
    }

protected:
    void OnEnable() override;
    // Keeps fill and handle in step when the range is changed by hand.
    void LateUpdate() override { UpdateVisuals(); }

private:
    float Constrain(float v) const;
    int Axis() const;
    bool Reversed() const;
    RectTransform* Track() const;  // the rect the pointer is measured in
    void SetFromPointer(Vector2 screenPoint);
    void UpdateVisuals();

    float value = 0.0f;
    Vector2 grip;  // where the handle was taken, from its centre
};

}  // namespace engine
