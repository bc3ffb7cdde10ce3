#pragma once
// Storage: the coin wallet over the preference store. Nothing is cached: every read
// and write goes to the store.
#include "engine/core/Event.h"

namespace bindery {

class Storage {
public:
    Storage() = delete;

    static int Coin();  // 0 when never stored
    // Writes first, then notifies with the value set, so a listener reading Coin()
    // sees the new balance. Setting the current value notifies too.
    static void SetCoin(int value);
    static engine::Event<int>& OnChangeCoin();
};

}  // namespace bindery
