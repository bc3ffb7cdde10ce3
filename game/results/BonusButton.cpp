/*
 * Turns the angle of a swinging marker into a multiplier and pays the base times that once a
 * rewarded ad succeeds. Update refreshes the label from the live angle, and the reward callback
 * reads the angle again, so Click must stop the swing before asking for the ad to keep the shown
 * and paid amounts equal.
 */
#include "game/results/BonusButton.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/results/CoinText.h"
#include "game/services/ads/AdManager.h"

namespace bindery {

void BonusButton::SetInteract(bool value) {
    if (button) button->SetInteractable(value);
}

// Call once per button: listeners are added without removing earlier ones, so a second call would
// claim twice.
void BonusButton::Init(int base, std::function<void(int)> claim) {
    coin = base;
    if (engine::RectTransform* marker = control.Get())
        engine::DORotate(*marker, {0.0f, 0.0f, SwingTo}, SwingSeconds)
            .SetEase(engine::Ease::InQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    if (button)
        button->onClick.AddListener([self = engine::Ref<BonusButton>(this)] {
            if (self) self->Click();
        });
    if (claim) onSuccess.AddListener(std::move(claim));
}

int BonusButton::Multiplier(float e) {
    // Maps the angle back to the negative swing: a marker at -90 degrees reads 270, which gives
    // -90 again and so 3.
    const float a = e - 360.0f;
    // Not-a-number fails every comparison below and would otherwise fall through to 5.
    if (std::isnan(a)) return 0;
    if (a > -55.194f) return 2;
    if (a > -107.237f) return 3;
    if (a > -149.042f) return 4;
    return 5;
}

int BonusButton::GetX() const {
    if (!control) return 0;
    return Multiplier(control->Rotation().eulerAngles().z);
}

void BonusButton::Update() {
    if (coinText) coinText->text = CoinText(coin * GetX());
}

void BonusButton::Click() {
    if (control) engine::DOKill(*control);
    GetBonus();
}

void BonusButton::GetBonus() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    ads->ShowAdRewarded([self = engine::Ref<BonusButton>(this)] {
        if (!self) return;
        self->onSuccess.Invoke(self->coin * self->GetX());
        self->SetInteract(false);
    });
}

}  // namespace bindery
