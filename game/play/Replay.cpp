#include "game/play/Replay.h"

#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/ui/FadeImage.h"
#include "game/levels/LevelManager.h"
#include "game/play/GameState.h"

namespace bindery {

void Replay::PlayAgain() {
    GameState* game = GameState::Instance();
    // Once the level is won its win sequence runs to the end: a replay then would leave
    // it won but never done.
    if (game && game->HasWon()) return;
    // Whether the running play counted towards the brush offer: a stencil play that did
    // not open with the cut. Asked before the play is taken back, since the restart gets
    // the same count again and counts it again.
    const bool counted = game && game->level && game->level->HaveStencil() && !LevelManager::CanShowCut();
    LevelManager::SetTotalPlay(LevelManager::TotalPlay() - 1);
    if (counted) engine::Prefs::SetInt(PrefKeys::CountShow, engine::Prefs::GetInt(PrefKeys::CountShow, 0) - 1);
    if (FadeImage* fader = FadeImage::Instance()) fader->FadeOut(0.25f);
    if (LevelManager* manager = LevelManager::Instance()) manager->Load();
}

}  // namespace bindery
