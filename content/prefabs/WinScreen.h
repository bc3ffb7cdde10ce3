#pragma once
// The win panel of the gameplay scene, on a soft dim over the posed notebook:
//   Win Panel              WinPanel; built hidden, shown by level play's win event list
//     Card                 pops in
//       Star Slots         three empty stars; a star flies from each badge that did well
//       Badges             Colour, Stickers and Binding (Reaction), judged from the scores
//       Reward             the base reward counting up, where the flying coins start
//       Dial / Marker      the multiplier's zones and its swinging needle
//       Multiplier Button  BonusButton: "<sprite=0>" and the amount under the needle
//       Bonus Button       the preset bonus for an ad (WinPanel::WatchVideo)
//     Continue Button      +20 coins and the hub (WinPanel::Next)
//     Wallet               the wallet on the panel, where the coins land
// and beside it, under the play screen's replay button, the wallet label (CoinLabel),
// which the panel hides while it shows its own wallet counting up.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/results/WinPanel.h"

namespace bindery {
class GameState;
}

namespace bindery::content {

// Names the bot and the tests find the panel's controls by.
inline constexpr const char* kWinPanelName = "Win Panel";
inline constexpr const char* kContinueName = "Continue Button";
inline constexpr const char* kBonusName = "Bonus Button";
inline constexpr const char* kMultiplierName = "Multiplier Button";

// The panel (hidden) on the scene's canvas. Its capture camera rides on the main camera
// and photographs the posed notebook square, with the field of view of the pose.
engine::Ref<WinPanel> BuildWinScreen(engine::Scene& scene, engine::RectTransform& canvas, GameState& game,
                                     engine::Camera& mainCamera, float photoFov,
                                     engine::Ref<engine::GameObject> playWallet);

// The play screen's wallet label, under the replay button.
engine::Ref<engine::GameObject> BuildWalletLabel(engine::RectTransform& canvas);

}  // namespace bindery::content
