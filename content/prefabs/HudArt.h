#pragma once
// Pictures of the level-play screen, drawn at load from distance functions in the
// game's pastel colours: an icon per step type for the progress bar, the done tick, the
// replay arrow, the sparkle star, the notebook swatch of the requirement badge and the
// emoji faces of its bursts. Each is drawn once and shared.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/levels/LevelEnums.h"
#include "game/play/Require.h"

namespace bindery::content::HudArt {

// 128 x 128, full colour: a spray can, a drop, a sticker star, a spring, a stencil
// sheet, a needle and thread, a flag, a paper clip.
std::shared_ptr<engine::Sprite> StepIcon(StateType type);
// A mint disc with a white check mark, 96 x 96.
std::shared_ptr<engine::Sprite> Tick();
// A plum disc with a white padlock, 96 x 96: a design that a rewarded ad unlocks.
std::shared_ptr<engine::Sprite> Padlock();
// A circular arrow in soft plum, 96 x 96.
std::shared_ptr<engine::Sprite> ReplayArrow();
// A butter-yellow four-pointed star with a little one beside it, 96 x 96.
std::shared_ptr<engine::Sprite> SparkleStar();
// A white notebook cover, 120 x 150: tinted, it shows the colour asked for.
std::shared_ptr<engine::Sprite> NotebookCover();
// The spine, rings and label plate laid over NotebookCover, in translucent white.
std::shared_ptr<engine::Sprite> NotebookDetails();
// A white pill of exactly that size, unsliced, so a filled bar keeps its round ends.
std::shared_ptr<engine::Sprite> Pill(int width, int height);
// 128 x 128 faces for the badge's bursts.
std::shared_ptr<engine::Texture> EmojiFace(Emoji mood);

// Draws every picture above that each level shows (all but the pills, which are quick),
// so that a level's first frame finds them drawn; the game does this on a worker thread
// from launch. Safe beside calls of the functions above on another thread: each picture
// is drawn once, and a caller asking for one being drawn waits for it.
void DrawAll();

}  // namespace bindery::content::HudArt
