/*
 * Keeps the pressed and interactable flags and the graphic's tint in step. Pointer events,
 * disabling and SetInteractable all go through SetPressed, which tints before it notifies.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) SetPressed(false);
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (Usable()) SetPressed(true);
}

void Selectable::OnPointerUp(PointerEventData&) { SetPressed(false); }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() { SetPressed(false); }

void Selectable::SetPressed(bool value) {
    // Repeated releases stop here, so onPressChanged fires once per real change.
    if (pressed == value) return;
    pressed = value;
    ApplyTint();
    onPressChanged.Invoke(pressed);
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // Not interactable wins over pressed.
    g->SetTint(!interactable ? colors.disabledColor : pressed ? colors.pressedColor : colors.normalColor);
}

}  // namespace engine
