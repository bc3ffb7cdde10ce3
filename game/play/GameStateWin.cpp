// The end of a level play: the sparkle offer and the win sequence.
#include "engine/core/Log.h"
#include "game/core/Cooldown.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/camera/CameraControl.h"
#include "game/core/camera/CameraState.h"
#include "game/core/capture/LevelImages.h"
#include "game/levels/LevelManager.h"
#include "game/levels/WinRecord.h"
#include "game/play/GameState.h"
#include "game/services/analytics/Analytics.h"

namespace bindery {

void GameState::Win() {
    if (!level) return;
    won = true;
    if (progress) progress->Next(indexState + 1);
    Analytics::LevelComplete(StepLabel(static_cast<int>(level->states.size())), level->n());
    // The win is counted, marked done, given its gallery slot and its binding in one
    // transaction, now: a kill at any later moment cannot leave it counted but not done.
    RecordWin(*level, chosenBinding);
    LevelManager* manager = LevelManager::Instance();
    engine::Log("Win");
    if (noteBook)
        if (auto cover = noteBook->GetImage()) LevelImages::SaveBookTexture(*level, *cover);
    if (manager) manager->isTriggerShowBook = true;
    onPreWin.Invoke();
    if (CameraControl* control = CameraControl::Instance()) control->isFollow = false;
    if (CameraState* camera = CameraState::Instance()) camera->ActiveState("Phase 2");

    auto celebrate = [self = engine::Ref<GameState>(this)] {
        if (!self) return;
        if (self->winEffect) self->winEffect->SetActive(true);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(self->winClip);
        // Not cancelled by a scene change; the handle makes a late firing harmless.
        Cooldown::Create(
            WinDelay,
            [self] {
                if (self) self->onWin.Invoke();
            },
            WinTimerId, false);
    };
    if (noteBook)
        noteBook->ShowSuccess(celebrate);
    else
        celebrate();
}

void GameState::ShowSpark() {
    canShowSpark = false;
    if (tutorial) tutorial->SetActive(false);
    if (sparkUI) sparkUI->SetActive(true);
}

void GameState::UseSpark(bool isUse) {
    if (!isUse) {
        Win();
        if (sparkUI) sparkUI->SetActive(false);
        return;
    }
    if (cloneSpark) {
        if (noteBook) {
            cloneSpark->transform().SetParent(engine::Ref<engine::Transform>(noteBook->transform()));
            cloneSpark->transform().SetLocalPosition(engine::Vector3::zero);
        }
        cloneSpark->Play(true);
    }
    Cooldown::Create(
        SparkDelay,
        [self = engine::Ref<GameState>(this)] {
            if (self) self->Win();
        },
        WinTimerId, false);
    if (sparkUI) {
        sparkUI->SetActive(false);
        if (sparkUI->transform().ChildCount() > 0) sparkUI->transform().GetChild(0)->gameObject().SetActive(false);
    }
}

}  // namespace bindery
