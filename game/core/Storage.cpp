/*
 * Keeps the coin balance under one preference key and raises a shared event on each SetCoin.
 */
#include "game/core/Storage.h"

#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"

namespace bindery {

int Storage::Coin() { return engine::Prefs::GetInt(PrefKeys::Coin, 0); }

void Storage::SetCoin(int value) {
    engine::Prefs::SetInt(PrefKeys::Coin, value);
    OnChangeCoin().Invoke(value);
}

engine::Event<int>& Storage::OnChangeCoin() {
    // Built on first call, so subscribing needs no set-up order.
    static engine::Event<int> event;
    return event;
}

}  // namespace bindery
