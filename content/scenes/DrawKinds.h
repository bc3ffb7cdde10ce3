#pragma once
// Every kind of draw the game's scenes and prefabs make (see engine/render/DrawKind.h),
// drawn once under the first scene's fader so that no frame of play builds driver code.
// A new material, texture shape or vertex layout in the content adds its kind here.
#include <vector>

#include "engine/render/DrawKind.h"

namespace bindery::content {

const std::vector<engine::DrawKind>& GameDrawKinds();

}  // namespace bindery::content
