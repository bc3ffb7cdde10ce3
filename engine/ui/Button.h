#pragma once
// A control that runs onClick when it is pressed and released in place.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Behaviour<Button, Selectable>, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
