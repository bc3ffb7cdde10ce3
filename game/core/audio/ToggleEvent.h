#pragma once
// ToggleEvent: side effects of a toggle as two event lists, one per state. The content
// wires the toggle's value-changed event to InvokeEvent.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Toggle.h"

namespace bindery {

class ToggleEvent : public engine::Behaviour<ToggleEvent> {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Event<> toggleOn;
    engine::Event<> toggleOff;

    void InvokeEvent(bool isOn) const { (isOn ? toggleOn : toggleOff).Invoke(); }

    void Refs(engine::RefVisitor& visit) override { visit(toggle); }
};

}  // namespace bindery
