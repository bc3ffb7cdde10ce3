// The level's last step: the end popup's choice between the spring and sewing.
#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelManager.h"
#include "game/play/GameState.h"
#include "game/services/analytics/Analytics.h"

namespace bindery {

namespace {

constexpr float PopupShrinkSeconds = 0.25f;
constexpr float PopupStagger = 0.15f;  // between one choice button and the next
constexpr const char* LastStepEvent = "Last Step";

}  // namespace

void GameState::ChooseSpring() { ChooseBinding(StateType::Punch, DoneType::Punch, "spring"); }

void GameState::ChooseSew() {
    // Sewing cannot go wrong; the spring's score comes from its force bar.
    if (ChooseBinding(StateType::Needle, DoneType::Sew, "sew")) SetScore(StateType::Punch, 1.0f);
}

bool GameState::ChooseBinding(StateType type, DoneType done, const char* parameter) {
    if (bindingChosen) return false;  // a tap on the other button while the popup shrinks
    State* binding = GetState(type);
    if (!binding) return false;
    bindingChosen = true;
    binding->Event.onStart.Invoke();
    if (progress && level) progress->SetItemImage(static_cast<int>(level->states.size()) - 1, binding->sprite);
    chosenBinding = done;  // stored with the rest of the win (WinRecord)
    TurnOffEndPopup();
    Analytics::Custom(LastStepEvent, {{parameter, "Level " + std::to_string(LevelManager::LevelDisplay())}});
    return true;
}

void GameState::TurnOffEndPopup() {
    engine::Transform* popup = endPopup.Get();
    if (!popup) return;
    auto closePopup = [popup = endPopup, self = engine::Ref<GameState>(this)] {
        if (!popup) return;
        engine::DOScale(*popup, engine::Vector3::zero, PopupShrinkSeconds).OnComplete([popup, self] {
            if (popup) popup->gameObject().SetActive(false);
            if (self) self->bindingChosen = false;  // a popup shown again takes a choice again
        });
    };
    const int count = popup->ChildCount();
    if (count == 0) {
        closePopup();
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::Ref<engine::Transform> child = popup->GetChild(i);
        if (!child) continue;
        engine::TweenHandle shrink = engine::DOScale(*child, engine::Vector3::zero, PopupShrinkSeconds)
                                         .SetDelay(static_cast<float>(i) * PopupStagger)
                                         .SetEase(engine::Ease::InBack);
        if (i == count - 1) shrink.OnComplete(closePopup);
    }
}

}  // namespace bindery
