/*
 * Moves the knob and sets the rest of the look as separate steps: SetDefault does both at once,
 * while ChangeValue leaves the look to the end of the slide.
 */
#include "game/core/audio/ToggleNew.h"

#include "engine/tween/TransformTweens.h"

namespace bindery {

void ToggleNew::SetDefault(bool isOn) {
    if (target) target->SetLocalPosition(KnobPosition(isOn));
    ShowLook(isOn);
}

void ToggleNew::ChangeValue(bool isOn) {
    if (reverse) isOn = !isOn;
    if (!target) {
        ShowLook(isOn);
        return;
    }
    // Ends a slide still under way, so two tweens do not pull the knob toward different ends.
    engine::DOKill(*target);
    engine::Ref<ToggleNew> self(this);
    engine::DOLocalMove(*target, KnobPosition(isOn), duration).SetEase(ease).OnComplete([self, isOn] {
        if (self) self->ShowLook(isOn);
    });
}

engine::Vector3 ToggleNew::KnobPosition(bool isOn) const {
    const engine::Ref<engine::Transform>& marker = isOn ? targetOn : targetOff;
    // Without a marker the knob's own position is the answer, so it stays put; callers check
    // target beforehand.
    return marker ? marker->LocalPosition() : target->LocalPosition();
}

void ToggleNew::ShowLook(bool isOn) {
    if (info) info->text = isOn ? "On" : "Off";
    if (graphic) graphic->sprite = isOn ? on : off;
    if (objectOn) {
        objectOn->SetActive(isOn);
        if (objectOff) objectOff->SetActive(!isOn);
    }
}

}  // namespace bindery
