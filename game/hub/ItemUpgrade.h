#pragma once
// One slot of the hub's shop: the decoration it offers, with its name and picture and
// either its coin price or, when the wallet is short (or the slot always asks for
// one), a rewarded-ad badge. Buying unlocks the decoration and offers the next one.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMesh.h"
#include "game/hub/UpgradeItem.h"

namespace bindery {

class ListItemUpgrade;

class ItemUpgrade : public engine::Behaviour<ItemUpgrade> {
public:
    static constexpr const char* Placement = "UpgradeRoom";

    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::TextMesh> priceText;  // "<sprite=0>" + the price
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> adsLabel;
    engine::Ref<engine::Button> button;
    engine::Ref<UpgradeItem> upgradeItem;  // none until the first Init
    engine::Ref<ListItemUpgrade> listItemUpgrade;
    bool overridePrice = false;  // always a rewarded ad, never coins

    bool CanBuy() const;  // the wallet holds the price
    void Init(UpgradeItem& item);
    void RefreshPrice();
    void OnClick();

    void Refs(engine::RefVisitor& visit) override {
        visit(nameText, priceText, image, adsLabel, button, upgradeItem, listItemUpgrade);
    }

protected:
    void Awake() override;

private:
    void MoveOn();  // the next decoration, or the slot hides
};

}  // namespace bindery
