/*
 * Ties a palette button to the spray can: Init fills in the look and the press handler, and both a
 * press and SetDefault choose the button, then send its colour to the can. The choice is held in
 * the static ItemSelected, which all the buttons share, so choosing one can switch off the
 * highlight of another.
 */
#include "game/tools/painting/spray/ItemSpray.h"

namespace bindery {

ItemSpray& ItemSpray::Init(const engine::Color& value, std::shared_ptr<engine::Texture> texture) {
    gameObject().SetActive(true);
    color = value;
    if (engine::RawImage* picture = rawImage.Get()) picture->texture = std::move(texture);
    if (engine::Button* press = button.Get()) {
        // The button may outlive this component's use; the handle reads empty then.
        engine::Ref<ItemSpray> self(this);
        press->onClick.AddListener([self] {
            if (ItemSpray* item = self.Get()) {
                item->Choose();
                item->ApplyColor();
            }
        });
    }
    return *this;
}

void ItemSpray::Choose() {
    ItemSpray* previous = ItemSelected.Get();
    // Pressing the selected button again changes no highlight, but the caller still sends the
    // colour, which also takes the can out of picture mode.
    if (previous == this) return;
    if (previous) previous->UnSelect();
    ItemSelected = this;
    Select();
}

void ItemSpray::Select() {
    if (engine::GameObject* highlight = mask.Get()) highlight->SetActive(true);
}

void ItemSpray::UnSelect() {
    if (engine::GameObject* highlight = mask.Get()) highlight->SetActive(false);
}

void ItemSpray::SetDefault() {
    Choose();
    ApplyColor();
}

std::shared_ptr<engine::Texture> ItemSpray::GetTexture() const {
    const engine::RawImage* picture = rawImage.Get();
    return picture ? picture->texture : nullptr;
}

void ItemSpray::ApplyColor() const {
    if (Spray* can = spray.Get()) can->Init(color);
}

}  // namespace bindery
