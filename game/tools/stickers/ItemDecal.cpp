/*
 * Turns a press and a nearby release into a new sticker: OnPointerDown records the press, Update
 * polls for the release, and Place copies the template and hands the copy this item's path. The
 * release is polled because only the press arrives here as an event.
 */
#include "game/tools/stickers/ItemDecal.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/play/GameState.h"
#include "game/play/LoadSprite.h"
#include "game/tools/stickers/Decal.h"

namespace bindery {

void ItemDecal::Init(const std::string& sprite) {
    gameObject().SetActive(true);
    shown = sprite;
    if (engine::Image* picture = image.Get()) picture->sprite = LoadSprite(sprite);
}

void ItemDecal::OnPointerDown(engine::PointerEventData& eventData) {
    canMove = true;
    // Update measures the release from here: (100, 100) to (106, 108) is exactly 10 pixels, not
    // less than TapDistance, so nothing is placed.
    pos = eventData.position;
}

void ItemDecal::Update() {
    if (!canMove) return;
    // A release further away was a scroll of the list: the press stays pending.
    if (engine::Input::GetMouseButtonUp(0) &&
        engine::Vector2::Distance(engine::Input::mousePosition(), pos) < TapDistance)
        Place();
}

void ItemDecal::Place() {
    canMove = false;
    const engine::GameObject* sticker = decal.Get();
    if (!sticker) return;
    engine::GameObject& copy = engine::Instantiate(*sticker, sticker->transform().Parent());
    currentDecal = copy;
    // The template is kept inactive, so its copy has to be switched on.
    copy.SetActive(true);
    if (Decal* placed = copy.GetComponent<Decal>()) {
        placed->SetCanMove();
        placed->Init(shown);
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&copy.transform()))
        rect->SetAnchoredPosition(engine::Vector2::zero);
    if (GameState* play = GameState::Instance(); play && play->nextButton) play->nextButton->SetActive(true);
    onPlace.Invoke();
}

}  // namespace bindery
