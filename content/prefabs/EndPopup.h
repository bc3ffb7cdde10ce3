#pragma once
// The end popup of the gameplay scene: at the level's last step the player picks how
// the notebook is bound, with two round cards at the bottom of the screen:
//   End Popup          GameState::endPopup; built hidden
//     Spring Choice    a coil       -> GameState::ChooseSpring
//     Sew Choice       needle and thread -> GameState::ChooseSew
// Its children are the two choices (each carries its Button), in the order they shrink
// away when one is taken.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace bindery::content {

struct EndPopup {
    engine::Ref<engine::RectTransform> popup;
    engine::Ref<engine::Button> spring;
    engine::Ref<engine::Button> sew;
};

// Built on the scene's canvas, hidden.
EndPopup BuildEndPopup(engine::Scene& scene, engine::RectTransform& canvas);

// Shows the popup and pops its choices in one after the other (the End step's hook).
void ShowEndPopup(engine::RectTransform& popup);

// Draws the cards' two pictures now, if they are not yet: they are drawn once per run,
// and the game has that done at launch rather than in the first level's first frame.
void DrawEndPopupArt();

}  // namespace bindery::content
