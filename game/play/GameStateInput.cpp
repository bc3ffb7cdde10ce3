// Every frame of a level play: the sparkle offer waits for a release of the pointer;
// a covered stencil sheet waits for the player to leave the screen alone, then lifts,
// and the next touch pulls it off.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/play/GameState.h"

namespace bindery {

void GameState::Update() {
    if (canShowSpark && engine::Input::GetMouseButtonUp(0)) {
        ShowSpark();
        canShowSpark = false;
    }
    if (isWin || !canNextStencil) return;
    if (engine::Input::AnyFingerDown())
        StencilTouched();
    else
        StencilUntouched();
}

void GameState::StencilUntouched() {
    // Hidden for the first half second, then full exactly when the sheet lifts.
    if (brush) brush->ChangeTime((rateNext - LiftTimerDelay) * 0.5f);
    rateNext += engine::Time::deltaTime;
    if (rateNext >= LiftIdle && !isUp) {
        if (stencil && stencil->decal && !dragDecal) {
            ShowTransferSheet();
            return;
        }
        LiftSheet();
    }
    rate += engine::Time::deltaTime;
    if (handTutorials) handTutorials->SetActive(rate > HintIdle);
}

void GameState::StencilTouched() {
    // Once the transfer sheet has been shown, touching no longer holds the lift back.
    if (!dragDecal) rateNext = 0.0f;
    if (handTutorials) handTutorials->SetActive(false);
    rate = 0.0f;
    if (brush) brush->ChangeTime(0.0f);
    if (canDrag && engine::Input::GetMouseButtonDown(0)) PullOffSheet();
}

}  // namespace bindery
