#include "game/play/Replay.h"

#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/ui/FadeImage.h"
#include "game/levels/LevelManager.h"
#include "game/play/GameState.h"

namespace bindery {

void Replay::PlayAgain() {
    LevelManager::SetTotalPlay(LevelManager::TotalPlay() - 1);
    // A stencil play that did not open with the cut counted towards the brush offer;
    // the restart will count it again.
    GameState* game = GameState::Instance();
    if (game && game->level && game->level->HaveStencil() && !LevelManager::CanShowCut())
        engine::Prefs::SetInt(PrefKeys::CountShow, engine::Prefs::GetInt(PrefKeys::CountShow, 0) - 1);
    if (FadeImage* fader = FadeImage::Instance()) fader->FadeOut(0.25f);
    if (LevelManager* manager = LevelManager::Instance()) manager->Load();
}

}  // namespace bindery
