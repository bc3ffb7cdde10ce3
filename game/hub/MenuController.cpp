/*
 * Opens or closes a panel by scaling its card and fading its dim, first stopping the tweens still
 * running on both so that the latest call wins.
 */
#include "game/hub/MenuController.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/ui/UiTweens.h"

namespace bindery {

void MenuController::ToggleListLevel(bool isOn) {
    engine::GameObject* panel = listLevel.Get();
    if (!panel) return;
    engine::Transform& rect = card ? *card : panel->transform();
    engine::DOKill(rect);  // a close still under way must not hide the panel just opened
    if (dim) {
        DOKill(*dim);
        // Read only while still negative, because later calls may find the alpha partway through a
        // fade.
        if (dimAlpha < 0) dimAlpha = dim->color.a;
    }
    if (isOn) {
        // Shrunk before the panel is activated, so the card never appears at full size first.
        rect.SetLocalScale(engine::Vector3::zero);
        panel->SetActive(true);
        engine::DOScale(rect, engine::Vector3::one, Seconds).SetEase(engine::Ease::InOutSine);
        if (dim) {
            dim->color.a = 0;
            DOFade(*dim, dimAlpha, Seconds);
        }
        return;
    }
    // Closing starts from full size, even when it interrupts an opening.
    rect.SetLocalScale(engine::Vector3::one);
    if (dim) DOFade(*dim, 0, Seconds);
    engine::DOScale(rect, engine::Vector3::zero, Seconds)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([listLevel = listLevel] {
            if (listLevel) listLevel->SetActive(false);
        });
}

}  // namespace bindery
