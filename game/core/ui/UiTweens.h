#pragma once
// Colour tweens of a UI graphic (an image, a text), on top of the generic value tweens.
// Each is matched to the graphic (DOKill, Tweens::Kill with its instance key) and dies
// silently when the graphic is destroyed.
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace bindery {

// The colour's alpha only; r, g and b are left to whoever else sets them.
engine::TweenHandle DOFade(engine::Graphic& graphic, float alpha, float duration);
engine::TweenHandle DOColor(engine::Graphic& graphic, const engine::Color& end, float duration);
// Kills the graphic's tweens; returns how many.
int DOKill(engine::Graphic& graphic, bool complete = false);

}  // namespace bindery
