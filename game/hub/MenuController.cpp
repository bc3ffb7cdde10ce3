#include "game/hub/MenuController.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace bindery {

void MenuController::ToggleListLevel(bool isOn) {
    engine::GameObject* panel = listLevel.Get();
    if (!panel) return;
    engine::Transform& rect = panel->transform();
    engine::DOKill(rect);  // a close still under way must not hide the panel just opened
    if (isOn) {
        rect.SetLocalScale(engine::Vector3::zero);
        panel->SetActive(true);
        engine::DOScale(rect, engine::Vector3::one, Seconds).SetEase(engine::Ease::InOutSine);
        return;
    }
    rect.SetLocalScale(engine::Vector3::one);
    engine::DOScale(rect, engine::Vector3::zero, Seconds)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([listLevel = listLevel] {
            if (listLevel) listLevel->SetActive(false);
        });
}

}  // namespace bindery
