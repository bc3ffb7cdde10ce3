#pragma once
// Base of the controls a person presses: the interactable flag, and a target graphic
// tinted to show the state (normal, pressed, not interactable). onPressChanged is the
// hook for extra feedback (a squash tween, a sound) when the press starts and ends.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<Graphic> targetGraphic;  // default: the graphic on the same object
    ColorBlock colors;
    Event<bool> onPressChanged;  // true when a press starts, false when it ends

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void Refs(RefVisitor& visit) override { visit(targetGraphic); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Whether the control answers the pointer now.
    bool Usable() const { return IsActiveAndEnabled() && interactable; }

private:
    void SetPressed(bool value);
    void ApplyTint();

    bool interactable = true;
    bool pressed = false;
};

}  // namespace engine
