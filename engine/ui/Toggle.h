#pragma once
// An on/off control: a click flips it and raises onValueChanged with the new state;
// its graphic (a tick) shows only while it is on.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Behaviour<Toggle, Selectable>, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Raises onValueChanged only when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    void Refs(RefVisitor& visit) override {
        Selectable::Refs(visit);
        visit(graphic);
    }

protected:
    void OnEnable() override;
    // Also here, for a graphic wired after the toggle was added.
    void Start() override { ShowGraphic(); }

private:
    void ShowGraphic();

    bool isOn = false;
};

}  // namespace engine
