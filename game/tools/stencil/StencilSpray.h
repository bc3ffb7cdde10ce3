#pragma once
// The sheet lying on the cover decides where the spray's paint lands: the spray can's
// brushes paint through that sheet's mask. A mask that is switched off (its sheet
// gone) lets all paint through again, so later steps paint freely.
#include "engine/paint/PaintMask.h"

namespace bindery {

// Points the scene's spray can (GameState's brush) at mask; nothing without a can.
void PaintThrough(engine::PaintMask* mask);

}  // namespace bindery
