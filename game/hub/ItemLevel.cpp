/*
 * Fills a list row with up to two levels and starts the one that is clicked. LoadData dresses each
 * half through Fill and keeps the levels in level and level2; the button listeners read these at
 * click time, so a reused row starts what it shows now. OnClick goes straight to Play or runs a
 * rewarded ad first.
 */
#include "game/hub/ItemLevel.h"

#include "game/core/capture/LevelImages.h"
#include "game/core/capture/SpriteExtenstion.h"
#include "game/core/ui/FadeImage.h"
#include "game/hub/LevelScroller.h"
#include "game/levels/LevelManager.h"
#include "game/play/LoadSprite.h"
#include "game/services/ads/AdManager.h"

namespace bindery {

using engine::Ref;

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ItemLevel::Awake() {
    Ref<ItemLevel> self(this);
    auto start = [self](const std::shared_ptr<Level>& chosen) {
        if (self) self->OnClick(chosen);
    };
    // The listeners call through these two members, so replacing one later changes what its button
    // does.
    onClick = start;
    onClick2 = start;
    if (button)
        button->onClick.AddListener([self] {
            if (self && self->onClick) self->onClick(self->level);
        });
    if (button2)
        button2->onClick.AddListener([self] {
            if (self && self->onClick2) self->onClick2(self->level2);
        });
}

// Fill needs the level before the move into the member, because the moved-from pointer is null
// afterwards.
void ItemLevel::LoadData(std::shared_ptr<Level> left, std::shared_ptr<Level> right) {
    if (left) Fill({image.Get(), imageDone.Get(), button.Get(), ads.Get(), labelSpecial.Get(), labelLegend.Get()}, *left);
    level = std::move(left);
    if (right)
        Fill({image2.Get(), imageDone2.Get(), button2.Get(), ads2.Get(), labelSpecial2.Get(), labelLegend2.Get()},
             *right);
    level2 = std::move(right);
    // The whole right half is switched off when there is no second level, and back on when a
    // reused row gets one.
    if (image2 && image2->transform().ParentPtr()) image2->transform().ParentPtr()->gameObject().SetActive(level2 != nullptr);
}

void ItemLevel::Fill(const Half& half, Level& shown) const {
    const bool done = shown.IsDone();
    if (half.button) half.button->SetInteractable(!done);
    if (half.imageDone) half.imageDone->gameObject().SetActive(done);
    if (half.image) half.image->gameObject().SetActive(!done);
    Show(half.labelSpecial, shown.isSpecial);
    Show(half.labelLegend, shown.isLegend);
    // The badge needs both conditions: an ad-priced level loses it once unlocked.
    Show(half.ads, shown.priceType == PriceType::Ads && !shown.IsUnlock());
    // Only the image now showing gets a new sprite; the hidden one keeps its old sprite until a
    // later load needs it.
    if (done) {
        if (half.imageDone) half.imageDone->sprite = SpriteExtenstion::ConvertToSprite(LevelImages::ImageDone(shown));
    } else if (half.image) {
        half.image->sprite = shown.isLegend ? questionImage : LoadSprite(shown.levelMask);
    }
}

void ItemLevel::OnClick(const std::shared_ptr<Level>& chosen) {
    if (!chosen) return;
    // Anything not priced in ads starts at once, whatever its unlock state.
    if (chosen->priceType != PriceType::Ads || chosen->IsUnlock()) {
        Play(chosen);
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The level itself is captured, not read from the row, since the row may show another level by
    // the time the ad ends. The unlock is kept even if the row is gone by then; only starting the
    // level needs the row.
    ads->ShowAdRewarded([self = Ref<ItemLevel>(this), chosen] {
        if (AdManager* reporter = AdManager::Instance()) reporter->ReportEventAds(AdsType::AdReward, Placement);
        chosen->SetIsUnlock(true);
        if (self) self->Play(chosen);
    });
}

void ItemLevel::Play(const std::shared_ptr<Level>& chosen) const {
    if (FadeImage* fader = FadeImage::Instance()) fader->FadeOut(FadeSeconds);
    if (LevelManager* manager = LevelManager::Instance()) {
        // Load takes no argument, so the level has to be handed over through currentLevel
        // beforehand.
        manager->currentLevel = chosen;
        manager->Load();
    }
    // The row is stored even without a level manager, so the list reopens at this level.
    if (levelScroller) levelScroller->SavePos(*chosen);
}

}  // namespace bindery
