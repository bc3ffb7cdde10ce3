#pragma once
// ToggleAnimation: a toggle that opens and closes a panel by tweening the panel's
// height between yOff and yOn (its width stays). The toggle starts off.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace bindery {

class ToggleAnimation : public engine::Behaviour<ToggleAnimation> {
public:
    static constexpr float kDuration = 0.5f;

    engine::Ref<engine::RectTransform> rect;  // the panel that grows
    float yOn = 0.0f;   // its height while on
    float yOff = 0.0f;  // and while off
    bool reverse = false;  // not read: the panel always follows the toggle
    engine::Ref<engine::Toggle> toggle;  // the toggle on the same object, found on Awake

    void ChangeValue(bool b);

    void Refs(engine::RefVisitor& visit) override { visit(rect, toggle); }

protected:
    void Awake() override;
};

}  // namespace bindery
