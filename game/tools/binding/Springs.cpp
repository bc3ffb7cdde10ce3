/*
 * Turns holding time into the pose of a spring and declares the level won when it is fully wound.
 * Update adds to amountSpring while a finger is held, and from AutoFrom hands over to a tween that
 * carries the pose to 1. Both ways pose the spring through OnChangeValue, then set isWin and tie
 * the rig to the notebook. Awake must have stored the unwound pose first, as every pose is
 * measured from it.
 */
#include "game/tools/binding/Springs.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/VibrateManager.h"
#include "game/play/GameState.h"

namespace bindery {

void Springs::Awake() {
    Bake();
    isInitialize = true;
}

void Springs::Bake() {
    defaultPos = transform().Position();
    defaultRot = transform().LocalEulerAngles();
}

void Springs::OnChangeValue(float value) {
    // Always counted from the stored pose, so errors do not add up: at value 0.5 and maxRot 360
    // the spring has turned 180 degrees.
    transform().SetPosition(defaultPos + engine::Vector3(0.0f, 0.0f, maxZ * value));
    transform().SetLocalEulerAngles(defaultRot + engine::Vector3(0.0f, maxRot * value, 0.0f));
    // Pulses fall at 0.06, 0.176, 0.292 and so on up to 0.988; the next, 1.104, is out of reach. A
    // value that jumps past two marks gives one pulse now and the other at the next call.
    if (value >= maxRatio) {
        engine::Log("Vibrate");
        if (VibrateManager* haptics = VibrateManager::Instance()) haptics->Haptic(HapticType::MediumImpact);
        maxRatio += PulseStep;
    }
}

void Springs::TieToNotebook() {
    GameState* game = GameState::Instance();
    engine::Transform* rig = transform().Parent().Get();
    if (!game || !game->noteBook || !rig) return;
    rig->SetParent(engine::Ref<engine::Transform>(&game->noteBook->transform()));
}

void Springs::Update() {
    GameState* game = GameState::Instance();
    if (!game || game->isWin) return;
    const bool held = engine::Input::AnyFingerDown();
    if (amountSpring >= AutoFrom) {
        if (!held && isShow) {
            game->ShowSpark();
            isShow = false;
        }
        // Placed after the lift check, so a finger lifted while the tween runs still opens the
        // offer.
        if (isAuto) return;
        isAuto = true;
        if (tutorial) tutorial->SetActive(false);
        // The finish runs on its own value; amountSpring stays where the finger left it.
        auto value = std::make_shared<float>(amountSpring);
        const engine::Ref<Springs> self(this);
        engine::Tweens::To([value] { return *value; },
                           [self, value](float v) {
                               *value = v;
                               if (self) self->OnChangeValue(v);
                           },
                           1.0f, AutoSeconds)
            .OnComplete([self] {
                GameState* state = GameState::Instance();
                if (!self || !state) return;
                state->isWin = true;
                self->TieToNotebook();
                // Only when the offer has not been opened already, as in the held finish.
                if (self->isShow) state->canShowSpark = true;
            });
        return;
    }
    if (!held || !isInitialize || engine::UI::IsUsedByTouch()) return;
    // A held finger reaches 0.8 after 2.4 s.
    amountSpring = std::clamp(amountSpring + engine::Time::deltaTime / WindSeconds, 0.0f, 1.0f);
    OnChangeValue(amountSpring);
    // Reached only when one long frame, over 0.6 s, carries the winding from below 0.8 straight to
    // 1; otherwise the tween finishes it.
    if (amountSpring >= 1.0f && !game->isWin) {
        game->isWin = true;
        TieToNotebook();
        if (isShow) game->canShowSpark = true;
    }
}

}  // namespace bindery
