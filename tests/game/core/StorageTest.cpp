// The coin wallet: stored balance and its change notification.
#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/Storage.h"

using bindery::Storage;

namespace {

// Checks the balance through both Storage and the preferences beneath it, and records
// notifications in vectors local to each test. The coin event is static, so listeners must be
// removed by id when a test ends, or later ones would write into vectors that are gone.
class StorageTest : public ::testing::Test {
protected:
    StorageTest() { engine::Prefs::Close(); }
    ~StorageTest() override {
        for (auto id : ids) Storage::OnChangeCoin().RemoveListener(id);
        engine::Prefs::Close();
    }
    void Listen(std::vector<int>& into) {
        ids.push_back(Storage::OnChangeCoin().AddListener([&into](int value) { into.push_back(value); }));
    }
    std::vector<engine::ListenerId> ids;
};

}  // namespace

TEST_F(StorageTest, FreshInstallationHasNoCoins) { EXPECT_EQ(Storage::Coin(), 0); }

TEST_F(StorageTest, SetWritesBeforeNotifyingWithTheValueSet) {
    std::vector<int> seenInStore;
    // Reads the balance from inside the notification, so it matches `values` only if the store is
    // written first.
    ids.push_back(Storage::OnChangeCoin().AddListener([&](int) { seenInStore.push_back(Storage::Coin()); }));
    std::vector<int> values;
    Listen(values);
    Storage::SetCoin(20);
    Storage::SetCoin(20);  // the same value notifies again
    Storage::SetCoin(5);
    EXPECT_EQ(values, (std::vector<int>{20, 20, 5}));
    EXPECT_EQ(seenInStore, values);
    EXPECT_EQ(engine::Prefs::GetInt(bindery::PrefKeys::Coin, -1), 5);
}

TEST_F(StorageTest, ListenerAddedTwiceRunsTwiceUntilOneIsRemoved) {
    std::vector<int> values;
    Listen(values);
    Listen(values);
    Storage::SetCoin(3);
    EXPECT_EQ(values.size(), 2u);
    Storage::OnChangeCoin().RemoveListener(ids.back());
    // Dropped from the list so that the destructor does not remove the same id again.
    ids.pop_back();
    values.clear();
    Storage::SetCoin(4);
    EXPECT_EQ(values, (std::vector<int>{4}));
}
