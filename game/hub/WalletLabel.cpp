/*
 * Shows the balance when enabled, without a bounce, and then follows the change event until
 * disabled.
 */
#include "game/hub/WalletLabel.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "game/core/Storage.h"

namespace bindery {

void WalletLabel::OnEnable() {
    if (text) text->text = "<sprite=0>" + std::to_string(Storage::Coin());
    listener = Storage::OnChangeCoin().AddListener([self = engine::Ref<WalletLabel>(this)](int coins) {
        if (self) self->Show(coins);
    });
}

void WalletLabel::OnDisable() {
    Storage::OnChangeCoin().RemoveListener(listener);
    listener = 0;
}

void WalletLabel::Show(int coins) {
    if (!text) return;
    text->text = "<sprite=0>" + std::to_string(coins);
    // A change during a running bounce would otherwise start from a half-punched scale, so the old
    // tween is stopped and the size reset.
    engine::DOKill(transform());
    transform().SetLocalScale(engine::Vector3::one);
    engine::DOPunchScale(transform(), {0.18f, 0.18f, 0}, 0.35f, 6);
}

}  // namespace bindery
