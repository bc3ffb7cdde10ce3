#pragma once
// The hub's shop: the decorations in the order they are offered, and the slots that
// offer them, one each. Decorations already bought are shown from the start.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/hub/ItemUpgrade.h"
#include "game/hub/UpgradeItem.h"

namespace bindery {

class ListItemUpgrade : public engine::Behaviour<ListItemUpgrade> {
public:
    static constexpr const char* IdPrefix = "item_upgrade_";

    std::vector<engine::Ref<UpgradeItem>> UpgradeItems;  // in offer order
    engine::AudioClip audioClip;                        // every decoration's grow sound
    std::vector<engine::Ref<ItemUpgrade>> itemUpgrades;  // the slots

    // The first decoration neither offered nor bought, now marked offered; nullptr
    // when none is left.
    UpgradeItem* GetItem();
    // Every slot but `except` redraws its price (the wallet has changed).
    void RefreshPrice(const ItemUpgrade* except);

    // Authoring: every decoration of the scene, in creation order; then their ids by place.
    void InitList();
    void InitID();

    void Refs(engine::RefVisitor& visit) override { visit(UpgradeItems, itemUpgrades); }

protected:
    void Awake() override;
};

}  // namespace bindery
