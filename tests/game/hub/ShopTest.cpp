// The decoration shop: coin prices and ad badges by the wallet, what buying costs
// each way, what the slots offer and in what order, and the decorations shown.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/core/Storage.h"
#include "game/core/camera/CameraRemote.h"
#include "game/hub/ListItemUpgrade.h"
#include "tests/game/hub/HubFixture.h"

namespace bindery::test {
namespace {

// Builds a small decoration shop in Shop, presses its slots and checks the wallet, the offers and
// the decorations. A slot shows a coin price or an ad badge depending on the wallet, and a press
// either charges coins or waits for an ad's reward. The purchase unlocks the decoration, the slot
// moves on to another offer or hides, and the camera flies to the decoration before it grows.
// Tests set the wallet, ad mode and stored unlocks before calling Shop, because the slots and
// decorations are drawn from them as the list wakes.
class ShopTest : public HubFixture {
protected:
    // Decorations priced as asked, then the list over them and `slots` slots.
    ListItemUpgrade& Shop(const std::vector<int>& prices, int slots, bool lastAsksForAd = false) {
        canvas = &MakeCanvas();
        remote = &engine::CreateGameObject("Hub Camera").AddComponent<CameraRemote>();
        // Wide enough for the decorations, which stand at x = 0, 10 and 20, so the bounds do not
        // stop the camera short of one.
        remote->min = -100;
        remote->max = 100;
        std::vector<engine::Ref<UpgradeItem>> items;
        for (size_t i = 0; i < prices.size(); ++i) {
            engine::GameObject& decoration = engine::CreateGameObject("Decoration " + std::to_string(i));
            // Ten units apart, so the camera's final x shows which decoration it flew to.
            decoration.transform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
            UpgradeItem& item = decoration.AddComponent<UpgradeItem>();
            item.nameItem = "Decoration " + std::to_string(i);
            item.price = prices[i];
            // Decorations start hidden, so one seen active later was shown by the shop itself.
            decoration.SetActive(false);
            items.emplace_back(item);
        }
        // Built asleep and woken once wired, as a scene build wakes its objects.
        engine::GameObject& listObject = engine::CreateGameObject("Shop List");
        listObject.SetActive(false);
        ListItemUpgrade& list = listObject.AddComponent<ListItemUpgrade>();
        // Run by hand while the list is still asleep, so the decorations are listed and have ids
        // such as item_upgrade_0 before any slot wakes.
        list.InitList();
        list.InitID();
        for (int s = 0; s < slots; ++s) {
            // Slots are 260 wide and 300 apart, which leaves a gap of 40, so a press lands on one
            // slot only.
            engine::RectTransform& rect = Box("Slot", *canvas, {200.0f + 300.0f * s, 900}, {260, 400});
            // Switched off before its components are added, so the slot does not wake until its
            // button, texts, badge and list are set.
            rect.gameObject().SetActive(false);
            rect.gameObject().AddComponent<engine::Image>();
            ItemUpgrade& slot = rect.gameObject().AddComponent<ItemUpgrade>();
            slot.button = &rect.gameObject().AddComponent<engine::Button>();
            slot.nameText = &Box("Name", rect, {130, 100}, {200, 60}).gameObject().AddComponent<engine::TextMesh>();
            slot.priceText = &Box("Price", rect, {130, 40}, {200, 60}).gameObject().AddComponent<engine::TextMesh>();
            // The badge takes the same place as the price, so just one of the two may show at a
            // time.
            engine::RectTransform& badge = Box("Ad", rect, {130, 40}, {200, 60});
            slot.adsLabel = badge.gameObject();
            slot.listItemUpgrade = list;
            // Only the last slot can be made ad-only; the others go by the wallet.
            slot.overridePrice = lastAsksForAd && s == slots - 1;
            list.itemUpgrades.emplace_back(slot);
        }
        // The slots wake before the list, so they are already live when the list opens.
        for (auto& slot : list.itemUpgrades) slot->gameObject().SetActive(true);
        listObject.SetActive(true);
        Frames();
        return list;
    }
    // Checks both sides, so a slot showing the badge and the price together counts as neither an
    // ad nor a price.
    static bool ShowsAd(const ItemUpgrade& slot) { return slot.adsLabel->activeSelf() && !slot.priceText->gameObject().activeSelf(); }
    static bool ShowsPrice(const ItemUpgrade& slot, const std::string& text) {
        return !slot.adsLabel->activeSelf() && slot.priceText->gameObject().activeSelf() && slot.priceText->text == text;
    }
    ItemUpgrade& SlotOf(ListItemUpgrade& list, int s) { return *list.itemUpgrades[size_t(s)]; }
    UpgradeItem& Item(ListItemUpgrade& list, int i) { return *list.UpgradeItems[size_t(i)]; }
    // Buying shows the decoration at no size, flies there and grows it.
    void WatchItGrow() { Seconds(1.5f); }

    engine::RectTransform* canvas = nullptr;
    CameraRemote* remote = nullptr;
};

TEST_F(ShopTest, ShortOfCoinsASlotAsksForAnAdWhoseRewardUnlocksWithoutCharging) {
    Ads();
    // 50 coins fall short of the price of 60, which turns the slot to an ad.
    Storage::SetCoin(50);
    ListItemUpgrade& list = Shop({60}, 1);
    ItemUpgrade& slot = SlotOf(list, 0);
    EXPECT_EQ(Item(list, 0).id, "item_upgrade_0");
    EXPECT_TRUE(ShowsAd(slot));
    Press(slot);
    Frames(2);  // the reward arrives from the ad manager's next update
    WatchItGrow();
    EXPECT_TRUE(Item(list, 0).IsUnlock());
    EXPECT_TRUE(Item(list, 0).gameObject().activeSelf());
    ExpectNear(Item(list, 0).transform().LocalScale(), engine::Vector3::one);
    EXPECT_EQ(Storage::Coin(), 50);
    // Stops the test here if no event was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(Analytics::Events().empty());
    EXPECT_EQ(Analytics::Events().back().Parameter("Placement"), "UpgradeRoom");
    EXPECT_FALSE(slot.gameObject().activeSelf());  // nothing left to offer
}

TEST_F(ShopTest, BuyingWithCoinsChargesThePriceAndTheOtherSlotsRedraw) {
    // Enough for either decoration but not both: 100 - 60 leaves 40, short of 70, so the second
    // slot must change from a price to an ad without being pressed.
    Storage::SetCoin(100);
    ListItemUpgrade& list = Shop({60, 70}, 2);
    EXPECT_TRUE(ShowsPrice(SlotOf(list, 0), "<sprite=0>60"));
    EXPECT_TRUE(ShowsPrice(SlotOf(list, 1), "<sprite=0>70"));
    Press(SlotOf(list, 0));
    EXPECT_EQ(Storage::Coin(), 40);
    EXPECT_TRUE(log.Contains("Coins -60 (item_upgrade_0), balance 40"));  // the run's coin ledger
    EXPECT_TRUE(ShowsAd(SlotOf(list, 1)));
    // Checked before any wait: the coins and the unlock are settled by the press itself, and only
    // the growth comes later.
    EXPECT_TRUE(Item(list, 0).IsUnlock());
    EXPECT_EQ(Item(list, 0).transform().LocalScale(), engine::Vector3::zero);  // it grows in once the camera is there
    EXPECT_TRUE(remote->isFocus);
    WatchItGrow();
    EXPECT_NEAR(remote->transform().Position().x, Item(list, 0).transform().Position().x, 1e-4f);
    ExpectNear(Item(list, 0).transform().LocalScale(), engine::Vector3::one);
    // Only the ad path logs an event, so a coin purchase leaves the list empty.
    EXPECT_EQ(Analytics::Events().size(), 0u);
}

TEST_F(ShopTest, AnAdOnlySlotNeverChargesCoins) {
    Ads();
    // Covers both prices, so the ad on the second slot can come only from overridePrice.
    Storage::SetCoin(1000);
    ListItemUpgrade& list = Shop({60, 70}, 2, true);
    EXPECT_TRUE(ShowsPrice(SlotOf(list, 0), "<sprite=0>60"));
    EXPECT_TRUE(ShowsAd(SlotOf(list, 1)));
    Press(SlotOf(list, 1));
    Frames(2);
    EXPECT_TRUE(Item(list, 1).IsUnlock());
    EXPECT_EQ(Storage::Coin(), 1000);
}

TEST_F(ShopTest, WithoutTheRewardNothingChanges) {
    AdManager::SetMode(AdMode::FailLoad);
    Storage::SetCoin(10);
    ListItemUpgrade& list = Shop({60}, 1);
    Press(SlotOf(list, 0));
    // Gives a late reward time to arrive, so the checks below do not pass merely because they ran
    // too early.
    Seconds(1.0f);
    EXPECT_FALSE(Item(list, 0).IsUnlock());
    EXPECT_FALSE(Item(list, 0).gameObject().activeSelf());
    EXPECT_TRUE(SlotOf(list, 0).gameObject().activeSelf());
    // The slot keeps its offer after a failed ad, so the player can try again.
    EXPECT_EQ(SlotOf(list, 0).upgradeItem.Get(), &Item(list, 0));
}

TEST_F(ShopTest, TwoSlotsNeverOfferTheSameDecorationAndTheThirdComesNext) {
    Storage::SetCoin(500);
    ListItemUpgrade& list = Shop({10, 20, 30}, 2);
    EXPECT_EQ(SlotOf(list, 0).upgradeItem.Get(), &Item(list, 0));
    EXPECT_EQ(SlotOf(list, 1).upgradeItem.Get(), &Item(list, 1));
    EXPECT_EQ(SlotOf(list, 0).nameText->text, "Decoration 0");
    Press(SlotOf(list, 1));
    // Item 0 is still locked but already offered by slot 0, so slot 1 skips it and takes item 2.
    EXPECT_EQ(SlotOf(list, 1).upgradeItem.Get(), &Item(list, 2));
    EXPECT_EQ(SlotOf(list, 0).upgradeItem.Get(), &Item(list, 0));
    Press(SlotOf(list, 1));
    // The only decoration still locked is item 0, held by slot 0, so slot 1 has nothing to offer
    // and hides.
    EXPECT_FALSE(SlotOf(list, 1).gameObject().activeSelf());
    EXPECT_TRUE(SlotOf(list, 0).gameObject().activeSelf());
    // Slot 1 sold items 1 and 2: 500 - 20 - 30 = 450.
    EXPECT_EQ(Storage::Coin(), 450);
}

TEST_F(ShopTest, OnceEverythingIsBoughtTheSlotsHideAndTheDecorationsShowAtStart) {
    // Writes the stored unlocks as an earlier run would leave them, under the item's id plus
    // "_is_unlock". The numbers must match the ids given by InitID, and this must come before
    // Shop.
    for (int i = 0; i < 3; ++i) engine::Prefs::SetInt("item_upgrade_" + std::to_string(i) + "_is_unlock", 1);
    ListItemUpgrade& list = Shop({10, 20, 30}, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Item(list, i).gameObject().activeSelf()) << i;
        // Decorations already owned stand at full size from the start, with no flight or growth to
        // wait for.
        ExpectNear(Item(list, i).transform().LocalScale(), engine::Vector3::one);
    }
    EXPECT_FALSE(SlotOf(list, 0).gameObject().activeSelf());
    EXPECT_FALSE(SlotOf(list, 1).gameObject().activeSelf());
}

}  // namespace
}  // namespace bindery::test
