#include "game/tools/pages/ItemClip.h"

namespace bindery {

void ItemClip::Init(std::shared_ptr<engine::Texture> texture, Callback callback) {
    gameObject().SetActive(true);
    if (engine::RawImage* picture = rawImage.Get()) picture->texture = std::move(texture);
    onClick = std::move(callback);
    engine::Button* target = button.Get();
    if (!target || listening) return;
    listening = true;
    target->onClick.AddListener([self = engine::Ref<ItemClip>(this)] {
        if (ItemClip* item = self.Get(); item && item->onClick) item->onClick(*item);
    });
}

void ItemClip::Init(std::shared_ptr<engine::Texture> texture, Callback callback, bool isLock) {
    Init(std::move(texture), std::move(callback));
    if (engine::GameObject* badge = lockIcon.Get()) badge->SetActive(isLock);
}

void ItemClip::Choose() {
    if (ItemSelected.Get() == this) return;
    if (ItemClip* previous = ItemSelected.Get()) previous->UnSelect();
    ItemSelected = engine::Ref<ItemClip>(this);
    Select();
}

void ItemClip::Select() {
    if (engine::GameObject* frame = mask.Get()) frame->SetActive(true);
}

void ItemClip::UnSelect() {
    if (engine::GameObject* frame = mask.Get()) frame->SetActive(false);
}

void ItemClip::Unlock() {
    if (engine::GameObject* badge = lockIcon.Get()) badge->SetActive(false);
}

}  // namespace bindery
