#pragma once
// The sheet every stencil design is made of, laid out as Stencil expects (see
// game/tools/stencil/Stencil.h), in its parent's XY plane with -Z up:
//   Sheet               the step object
//     Holder
//       Lifting         the animated sheet: hinged at its far edge, it comes in
//                       carried a little raised, lies down on "Close" and swings up
//                       to 130 degrees with "Open Progress" after "Open"
//       Flat            the sheet lying still (hidden until it has settled): its art
//                       in a PaintableTexture shown through PaintUpload. It has no
//                       paint surface: the spray's paint goes through the openings
//                       onto the cover, not onto the sheet.
//     Mask              PaintMask, scaled to the sheet (stretch 1 x 1)
//     Grid              MatrixCollider; CoverOpenings gives it its cells
#include <memory>
#include <vector>

#include "content/prefabs/StencilArt.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/notebook/MatrixCollider.h"

namespace bindery::content {

inline constexpr float kSheetLift = 130.0f;  // degrees at "Open Progress" 1
inline constexpr float kSheetCarry = 10.0f;  // degrees while it slides in
inline constexpr float kCellSize = 0.075f;   // coverage cells over the openings

// The states and parameters of every sheet, shared.
std::shared_ptr<const engine::AnimatorController> SheetAnimator();

// A sheet without art or openings yet, under parent.
engine::GameObject& BuildSheetTemplate(engine::Transform& parent);

// Gives the grid cells of kCellSize on the "Box" layer wherever the holes open part of
// a cell. They join the grid when they first wake.
void CoverOpenings(MatrixCollider& grid, const std::vector<StencilArt::Hole>& holes);

}  // namespace bindery::content
