/*
 * Picks which designs to offer, builds a thumbnail for each, and sends clicks to the cutting
 * stack. A click on a locked design goes through a rewarded ad first; other clicks go straight on.
 * ChangePage and ChangeTexture both end in Change, which differs only in how the picture is
 * supplied. canChange closes there and opens when the stack reports that its shuffle is complete.
 */
#include "game/tools/pages/ListInner.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "game/core/capture/SpriteExtenstion.h"
#include "game/play/GameState.h"
#include "game/play/LoadSprite.h"
#include "game/play/Require.h"
#include "game/services/ads/AdManager.h"
#include "game/tools/cutting/CutStep.h"
#include "game/tools/pages/ItemClip.h"

namespace bindery {

namespace {

std::shared_ptr<engine::Texture> Thumbnail(const Inner& inner) {
    auto sprite = LoadThumbnail(inner.texture, ListInner::ThumbnailSide);
    return sprite ? sprite->texture : nullptr;
}

}  // namespace

// Returns indices into table.inners without duplicates: the first Always designs, then those among
// the first Favoured of a locked-first order that are not yet in. If Always were 2 and Favoured 3,
// five designs with 0, 1 and 3 unlocked would give the order 2, 4, 0, 1, 3 and the result 0, 1, 2,
// 4.
std::vector<size_t> ListInner::Shown(const InnerTable& table) {
    const size_t count = table.inners.size();
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) order[i] = i;
    std::vector<bool> unlocked(count);
    // Lock states are read once up front, so the comparison stays consistent during the sort.
    for (size_t i = 0; i < count; ++i) unlocked[i] = table.inners[i].IsUnlock();
    // The stable sort keeps table order within the locked and the unlocked group.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return !unlocked[a] && unlocked[b]; });

    std::vector<size_t> shown;
    for (size_t i = 0; i < std::min<size_t>(Always, count); ++i) shown.push_back(i);
    for (size_t k = 0; k < std::min<size_t>(Favoured, count); ++k)
        if (std::find(shown.begin(), shown.end(), order[k]) == shown.end()) shown.push_back(order[k]);
    return shown;
}

void ListInner::Start() {
    if (!innerTable) return;
    Init(*innerTable);
    GameState* play = GameState::Instance();
    if (sample.empty() || !play || !play->require) return;
    const auto r = size_t(engine::Random::Range(0, int(sample.size())));
    // An entry is null when its thumbnail failed to load; the requirement is then left unset.
    if (sample[r]) play->require->Init(SpriteExtenstion::ConvertToSprite(sample[r]));
}

ItemClip* ListInner::NewThumbnail() {
    const engine::GameObject* templateItem = item.Get();
    // Null also when the template has no ItemClip; both Init methods stop at the first null.
    if (!templateItem) return nullptr;
    return engine::Instantiate(*templateItem, content).GetComponent<ItemClip>();
}

void ListInner::Init(const InnerTable& table) {
    sample.clear();
    const std::vector<size_t> shown = Shown(table);
    // sample[k] belongs to shown[k], so failed loads are kept as null entries. The list is filled
    // before any thumbnail is made, so Start can draw from it even without a template.
    for (size_t index : shown) sample.push_back(Thumbnail(table.inners[index]));
    const engine::Ref<ListInner> self(this);
    for (size_t k = 0; k < shown.size(); ++k) {
        const Inner& design = table.inners[shown[k]];
        // Has to come before the lock badge is decided at the end of Init's loop, or a free design
        // could appear locked.
        if (design.type == PriceType::Free) design.SetIsUnlock(true);
        ItemClip* thumbnail = NewThumbnail();
        if (!thumbnail) return;
        const std::shared_ptr<engine::Texture> texture = sample[k];
        // design is captured as a copy, because the click can come long after the table reference
        // has ended.
        thumbnail->Init(texture, [self, design](ItemClip& clip) {
            if (!self) return;
            if (design.IsUnlock()) {
                self->ChangePage(design.texture, clip);
                return;
            }
            AdManager* ads = AdManager::Instance();
            if (!ads) return;
            // The ad answers later, when the thumbnail may be gone, so it is held by reference and
            // checked again.
            const engine::Ref<ItemClip> chosen(&clip);
            ads->ShowAdRewarded([self, design, chosen] {
                if (AdManager* reporter = AdManager::Instance()) reporter->ReportEventAds(AdsType::AdReward, "UnlockInner");
                if (ItemClip* unlocked = chosen.Get()) {
                    unlocked->Unlock();
                    if (self) self->ChangePage(design.texture, *unlocked);
                }
                // Recorded whether or not the thumbnail or the list still exists, so the reward is
                // not tied to them.
                design.SetIsUnlock(true);
            });
        }, !design.IsUnlock());
    }
}

void ListInner::Init(const std::vector<std::shared_ptr<engine::Texture>>& textures) {
    const engine::Ref<ListInner> self(this);
    for (const auto& texture : textures) {
        ItemClip* thumbnail = NewThumbnail();
        if (!thumbnail) return;
        // These textures have no price or lock, so the click goes straight to ChangeTexture with
        // the badge hidden.
        thumbnail->Init(texture, [self, texture](ItemClip& clip) {
            if (self) self->ChangeTexture(texture, clip);
        }, false);
    }
}

void ListInner::ChangeTexture(std::shared_ptr<engine::Texture> texture, ItemClip& clip) {
    Change([texture = std::move(texture)] { return texture; }, clip);
}

void ListInner::ChangePage(const std::string& page, ItemClip& clip) {
    // Change makes the same test, but checking here avoids decoding a page for a click that will
    // be refused.
    if (!canChange) return;
    PreloadSprites({page}, true);  // decoded while the stack shuffles
    // The page is fetched when the stack turns to show it, which gives the preload the spreading
    // time to finish.
    Change([page] {
        auto sprite = LoadSprite(page);
        return sprite ? sprite->texture : nullptr;
    }, clip);
}

void ListInner::Change(std::function<std::shared_ptr<engine::Texture>()> texture, ItemClip& clip) {
    if (!canChange) return;
    if (engine::GameObject* next = nextButton.Get()) next->SetActive(true);
    canChange = false;
    clip.Choose();
    CutStep* stack = cutStep.Get();
    if (!stack) {
        // Without a stack no completion will come, so the gate opens at once; the selection and
        // the next button still change.
        canChange = true;
        return;
    }
    const engine::Ref<ListInner> self(this);
    stack->SortAnimation(std::move(texture), {}, [self] {
        if (self) self->canChange = true;
    });
}

}  // namespace bindery
