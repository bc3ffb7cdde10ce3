/*
 * Sells one decoration at a time for coins or a rewarded ad. Init shows an item and RefreshPrice
 * picks the price or the ad label from the wallet; OnClick tests the same condition afresh, pays,
 * unlocks and calls MoveOn. The next item comes from the ListItemUpgrade, which also redraws the
 * other slots after a coin purchase.
 */
#include "game/hub/ItemUpgrade.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/Storage.h"
#include "game/hub/ListItemUpgrade.h"
#include "game/services/ads/AdManager.h"

namespace bindery {

using engine::Ref;

void ItemUpgrade::Awake() {
    if (button)
        button->onClick.AddListener([self = Ref<ItemUpgrade>(this)] {
            if (self) self->OnClick();
        });
}

bool ItemUpgrade::CanBuy() const { return upgradeItem && Storage::Coin() >= upgradeItem->price; }

void ItemUpgrade::Init(UpgradeItem& item) {
    upgradeItem = item;
    if (nameText) nameText->text = item.nameItem;
    if (image) image->sprite = item.sprite;
    RefreshPrice();
}

void ItemUpgrade::RefreshPrice() {
    // With no item CanBuy is false, so ad is true and the price below is never read from a null
    // item.
    const bool ad = !CanBuy() || overridePrice;
    if (priceText) {
        priceText->gameObject().SetActive(!ad);
        if (!ad) priceText->text = "<sprite=0>" + std::to_string(upgradeItem->price);
    }
    if (adsLabel) adsLabel->SetActive(ad);
}

void ItemUpgrade::OnClick() {
    UpgradeItem* item = upgradeItem.Get();
    if (!item) return;
    if (!CanBuy() || overridePrice) {
        AdManager* ads = AdManager::Instance();
        if (!ads) return;
        // The item on offer at the click is captured, so that one is unlocked even if the slot has
        // changed or gone meanwhile.
        ads->ShowAdRewarded([self = Ref<ItemUpgrade>(this), offered = Ref<UpgradeItem>(item)] {
            if (AdManager* reporter = AdManager::Instance()) reporter->ReportEventAds(AdsType::AdReward, Placement);
            if (offered) offered->Unlock();
            if (self) self->MoveOn();
        });
        return;
    }
    // CanBuy has just held, so this cannot go below zero: 120 coins at a price of 120 leave 0.
    const int balance = Storage::Coin() - item->price;
    Storage::SetCoin(balance);
    engine::Log("Coins -" + std::to_string(item->price) + " (" + item->id + "), balance " + std::to_string(balance));
    item->Unlock();
    // This slot is left out because MoveOn either gives it a new item, which redraws the price, or
    // hides it.
    if (listItemUpgrade) listItemUpgrade->RefreshPrice(this);
    MoveOn();
}

void ItemUpgrade::MoveOn() {
    UpgradeItem* next = listItemUpgrade ? listItemUpgrade->GetItem() : nullptr;
    if (next)
        Init(*next);
    else
        gameObject().SetActive(false);
}

}  // namespace bindery
