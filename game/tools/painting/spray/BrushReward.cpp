/*
 * Counts level starts in the preferences and, when enough have passed, opens the panel with a copy
 * of a random template. GetTry hides the objects in active and Offer fills the panel; after a
 * granted ad, GiveBrush shows those objects again, hands the template to the spray and closes the
 * panel. currentBrushes carries the choice from Offer to GiveBrush.
 */
#include "game/tools/painting/spray/BrushReward.h"

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/Layers.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/services/ads/AdManager.h"

namespace bindery {

namespace {

// Setting a parent's layer leaves its children on their own, so the whole tree is walked.
void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.layer = layer;
    engine::Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) SetLayerRecursively(t.GetChild(i)->gameObject(), layer);
}

}  // namespace

int BrushReward::CountShow() { return engine::Prefs::GetInt(PrefKeys::CountShow, 0); }

void BrushReward::SetCountShow(int value) { engine::Prefs::SetInt(PrefKeys::CountShow, value); }

void BrushReward::GetTry(bool& isShow) {
    SetCountShow(CountShow() + 1);
    isShow = false;
    // A stored 3 becomes 4 and stops here; a stored 4 becomes 5, shows the offer and starts again
    // from 0.
    if (CountShow() < OfferEvery) return;
    SetCountShow(0);
    isShow = true;
    gameObject().SetActive(true);
    ActiveObject(false);
    Offer();
}

void BrushReward::GetTry() {
    bool shown = false;
    GetTry(shown);
}

void BrushReward::ActiveObject(bool value) {
    for (const engine::Ref<engine::GameObject>& object : active)
        if (engine::GameObject* o = object.Get()) o->SetActive(value);
}

void BrushReward::Claim() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The ad ends later, when the panel may be gone, so the callback holds a handle instead of
    // this.
    engine::Ref<BrushReward> self(this);
    ads->ShowAdRewarded([self] {
        if (BrushReward* reward = self.Get()) reward->GiveBrush();
    });
}

void BrushReward::Offer() {
    if (brushes.empty()) return;
    currentBrushes = brushes[size_t(engine::Random::Range(0, static_cast<int>(brushes.size())))];
    const engine::GameObject* offered = currentBrushes.Get();
    if (!offered) return;
    engine::GameObject& shown = engine::Instantiate(*offered, content);
    shown.SetActive(true);  // templates wait inactive
    SetLayerRecursively(shown, engine::Layers::UI);
}

void BrushReward::GiveBrush() {
    if (AdManager* ads = AdManager::Instance()) ads->ReportEventAds(AdsType::AdReward, ClaimPlacement);
    ActiveObject(true);
    if (engine::GameObject* brush = defaultBrush.Get()) brush->SetActive(false);
    Spray* can = spray.Get();
    if (const engine::GameObject* offered = currentBrushes.Get(); can && offered) can->Test(*offered);
    gameObject().SetActive(false);
}

}  // namespace bindery
