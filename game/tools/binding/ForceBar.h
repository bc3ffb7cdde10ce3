#pragma once
// The force bar of the punch: its handle swings back and forth (slider value =
// sin(2 t), one full swing in pi seconds) until the player taps once, anywhere. The zone
// straight under the handle (a 2D ray down onto the zones' colliders) is reported
// through onChooseArea; a Perfect hit also pulses the Perfect marker. It takes exactly
// one tap per scene.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "game/tools/binding/Area.h"

namespace bindery {

class ForceBar : public engine::Behaviour<ForceBar> {
public:
    static constexpr float SwingSpeed = 2.0f;    // slider value = sin(SwingSpeed * t)
    static constexpr float PulseSeconds = 0.25f; // the handle's and the marker's punch
    static constexpr float HandleDip = -25.0f;   // how far the handle drops at the tap

    engine::Ref<engine::Slider> slider;
    engine::Event<AreaType> onChooseArea;
    bool canRun = false;
    engine::Ref<engine::Transform> perfect;

    // The zone under the handle; Fail when none is (or the collider hit is no zone).
    // The argument is not used.
    AreaType GetCurrentArea(float t = 0.0f) const;

    void Refs(engine::RefVisitor& visit) override { visit(slider, perfect); }

protected:
    // On first showing: the bar runs, and its own handler follows any added before.
    void Start() override;
    void Update() override;

private:
    void OnArea(AreaType type);
};

}  // namespace bindery
