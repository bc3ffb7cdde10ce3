/*
 * Fills a thumbnail, ties its button to one callback, and keeps a single selection through the
 * static ItemSelected, which Choose updates. Select and UnSelect change only the frame, not
 * ItemSelected.
 */
#include "game/tools/pages/ItemClip.h"

namespace bindery {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void ItemClip::Init(std::shared_ptr<engine::Texture> texture, Callback callback) {
    gameObject().SetActive(true);
    if (engine::RawImage* image = rawImage.Get()) image->texture = std::move(texture);
    engine::Button* click = button.Get();
    if (!click) return;
    // Without this a second Init would leave the earlier callback attached, and one click would
    // run both.
    if (clicks) click->onClick.RemoveListener(clicks);
    const engine::Ref<ItemClip> self(this);
    clicks = click->onClick.AddListener([self, callback = std::move(callback)] {
        if (ItemClip* item = self.Get(); item && callback) callback(*item);
    });
}

void ItemClip::Init(std::shared_ptr<engine::Texture> texture, Callback callback, bool isLock) {
    Init(std::move(texture), std::move(callback));
    // The two-argument Init leaves the badge as it is, so only this overload sets it.
    Show(lockIcon, isLock);
}

void ItemClip::Choose() {
    if (ItemSelected.Get() == this) return;
    // The previous item is unframed before ItemSelected is overwritten, as that is the only record
    // of it.
    if (ItemClip* previous = ItemSelected.Get()) previous->UnSelect();
    ItemSelected = this;
    Select();
}

void ItemClip::Select() { Show(mask, true); }

void ItemClip::UnSelect() { Show(mask, false); }

void ItemClip::Unlock() { Show(lockIcon, false); }

}  // namespace bindery
