#pragma once
// The win panel's multiplier: a marker swings to and fro over four zones (x2 to x5);
// the button shows the base amount times the zone under the marker. A tap stops the
// marker where it is and asks for a rewarded ad; only a reward pays, the shown amount,
// and then the button goes dark. An ad that is not watched to the end pays nothing and
// the marker stays stopped.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"

namespace bindery {

// Listeners get the amount claimed.
using OnClaimSuccess = engine::Event<int>;

class BonusButton : public engine::Behaviour<BonusButton> {
public:
    static constexpr float SwingSeconds = 0.7f;
    static constexpr float SwingTo = -179.0f;  // degrees about z: clockwise

    int coin = 0;  // the base the multiplier scales
    engine::Ref<engine::TextMesh> coinText;
    engine::Ref<engine::RectTransform> control;  // the swinging marker
    engine::Ref<engine::Button> button;
    OnClaimSuccess onSuccess;

    bool Interact() const { return button && button->Interactable(); }
    void SetInteract(bool value);

    // Takes the base, starts the swing, and wires the tap and the claim.
    void Init(int coin, std::function<void(int)> onSuccess);
    // The zone under the marker: 2 to 5; 0 when its angle is not a number.
    int GetX() const;
    // The zone for a marker whose world z angle is e (0 <= e < 360).
    static int Multiplier(float e);
    void Click();
    void GetBonus();

    void Refs(engine::RefVisitor& visit) override { visit(coinText, control, button); }

protected:
    void Update() override;
};

}  // namespace bindery
