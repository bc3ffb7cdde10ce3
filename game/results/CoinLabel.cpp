/*
 * Follows the stored coin balance from Awake on, and unsubscribes in OnDestroy because the
 * listener holds a plain `this` that must not outlive the label.
 */
#include "game/results/CoinLabel.h"

#include "game/core/Storage.h"
#include "game/results/CoinText.h"

namespace bindery {

void CoinLabel::Awake() {
    listening = Storage::OnChangeCoin().AddListener([this](int total) { UpdateCoin(total); });
    // The event is for later changes, so the starting balance is read here.
    UpdateCoin(Storage::Coin());
}

void CoinLabel::OnDestroy() { Storage::OnChangeCoin().RemoveListener(listening); }

void CoinLabel::UpdateCoin(int totalCoin) {
    if (coin) coin->text = CoinText(totalCoin);
}

}  // namespace bindery
