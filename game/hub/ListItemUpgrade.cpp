/*
 * Deals decorations out to the shop's slots so that none is offered twice. Awake shows the bought
 * ones and then fills the slots in order through GetItem; afterwards each slot calls GetItem
 * itself when it needs another. IsChoose marks an item as taken, and nothing here resets it.
 */
#include "game/hub/ListItemUpgrade.h"

#include <string>

#include "engine/core/World.h"

namespace bindery {

void ListItemUpgrade::Awake() {
    for (const auto& item : UpgradeItems) {
        if (!item) continue;
        item->audio = audioClip;
        if (item->IsUnlock()) item->Show();
    }
    for (const auto& slot : itemUpgrades) {
        if (!slot) continue;
        // GetItem marks what it returns, so it is called once per slot; slots beyond the last item
        // are hidden.
        if (UpgradeItem* item = GetItem())
            slot->Init(*item);
        else
            slot->gameObject().SetActive(false);
    }
}

UpgradeItem* ListItemUpgrade::GetItem() {
    for (const auto& item : UpgradeItems) {
        if (!item || item->IsChoose || item->IsUnlock()) continue;
        item->IsChoose = true;
        return item.Get();
    }
    return nullptr;
}

void ListItemUpgrade::RefreshPrice(const ItemUpgrade* except) {
    for (const auto& slot : itemUpgrades)
        if (slot && slot.Get() != except && slot->upgradeItem) slot->RefreshPrice();
}

void ListItemUpgrade::InitList() {
    UpgradeItems.clear();
    for (UpgradeItem* item : engine::World::Current().FindObjectsOfType<UpgradeItem>(true)) UpgradeItems.emplace_back(item);
}

void ListItemUpgrade::InitID() {
    // An empty entry still uses up its number: with entry 1 empty, the others become
    // item_upgrade_0 and item_upgrade_2.
    for (size_t k = 0; k < UpgradeItems.size(); ++k)
        if (UpgradeItems[k]) UpgradeItems[k]->id = IdPrefix + std::to_string(k);
}

}  // namespace bindery
