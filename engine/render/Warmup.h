#pragma once
// Drawing each kind of draw the game will use once, off the player's sight, before play
// needs it (see DrawKind.h). The game asks for its kinds at launch; the frame's render
// step then draws them on the current device a few at a time, within a time budget per
// frame, while the scene's fader stays closed (Pending). Kinds the device already drew
// cost nothing; the null device draws nothing, so nothing is ever pending on it.
#include <vector>

#include "engine/render/DrawKind.h"

namespace engine {

class Device;

namespace Warmup {

inline constexpr double kBudgetMs = 30.0;  // per frame; one kind may run past it

void Request(const std::vector<DrawKind>& kinds);
// Kinds asked for and not yet drawn.
bool Pending();
// Draws pending kinds on device until the budget is spent (RenderCameras calls it
// first thing each frame, so the screen is cleared after it).
void Step(Device& device);
void Reset();  // nothing pending

}  // namespace Warmup
}  // namespace engine
