/*
 * Turns each toggle change into a tween of the panel's size, aimed at the height for the new
 * state.
 */
#include "game/core/audio/ToggleAnimation.h"

#include "engine/tween/Tweens.h"

namespace bindery {

void ToggleAnimation::Awake() {
    toggle = GetComponent<engine::Toggle>();
    if (!toggle) return;
    engine::Ref<ToggleAnimation> self(this);
    toggle->onValueChanged.AddListener([self](bool b) {
        if (self) self->ChangeValue(b);
    });
    // Set after subscribing, so a change made here also reaches ChangeValue.
    toggle->SetIsOn(false);
}

void ToggleAnimation::ChangeValue(bool b) {
    // The lambdas copy this Ref, so the tween does not depend on the component; the target check
    // tells whether the panel still exists.
    engine::Ref<engine::RectTransform> panel = rect;
    if (!panel) return;
    engine::Vector2 end{panel->SizeDelta().x, b ? yOn : yOff};
    engine::Tweens::To([panel] { return panel->SizeDelta(); },
                       [panel](engine::Vector2 size) { panel->SetSizeDelta(size); }, end, kDuration)
        .SetTarget(panel->InstanceId().Key(), [panel] { return static_cast<bool>(panel); });
}

}  // namespace bindery
