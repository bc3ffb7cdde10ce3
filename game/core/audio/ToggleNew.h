#pragma once
// ToggleNew: the look of a two-state switch. A knob slides between two marker
// positions; an optional image swaps sprites, an optional label reads "On"/"Off", and
// optional objects show only in their state. ChangeValue is wired to the toggle's
// value-changed event by the content.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace bindery {

class ToggleNew : public engine::Behaviour<ToggleNew> {
public:
    engine::Ref<engine::Transform> targetOn;   // its local position is the knob's on position
    engine::Ref<engine::Transform> targetOff;  // and this one's the off position
    engine::Ref<engine::Transform> target;     // the knob
    float duration = 0.2f;
    engine::Ease ease = engine::Ease::OutQuad;
    engine::Ref<engine::Image> graphic;  // optional
    std::shared_ptr<engine::Sprite> on;
    std::shared_ptr<engine::Sprite> off;
    engine::Ref<engine::Text> info;  // optional
    bool reverse = false;            // ChangeValue shows the opposite state
    engine::Ref<engine::GameObject> objectOn;   // optional
    engine::Ref<engine::GameObject> objectOff;  // optional

    // Shows the state at once. Does not apply `reverse`.
    void SetDefault(bool isOn);
    // Slides the knob to the state, then shows the rest of the look.
    void ChangeValue(bool isOn);

    void Refs(engine::RefVisitor& visit) override {
        visit(targetOn, targetOff, target, graphic, info, objectOn, objectOff);
    }

private:
    engine::Vector3 KnobPosition(bool isOn) const;
    void ShowLook(bool isOn);  // everything but the knob
};

}  // namespace bindery
