#pragma once
// The game's stencil designs, as templates under "Stencil/<name>" (game/play/Templates.h)
// that a level's Stencil step names in its stencilPath:
//   Stencil/Hearts    2 sheets (Sunset palette); splatter for the toothbrush
//   Stencil/Stars     3 sheets (Pastel)
//   Stencil/Stripes   2 sheets (Meadow); a rainbow on the transfer sheet
//   Stencil/Flowers   4 sheets (Pastel); splatter for the toothbrush
//   Stencil/Clouds    1 sheet that sprays a gingham instead of a colour (its level step
//                     should set replacePaint)
// A design lies over the cover of a notebook standing at the origin; its sheets are
// cut when its template is first loaded, and their art is drawn once per run.
#include <array>

#include "engine/math/Vector3.h"

namespace bindery::content {

inline constexpr std::array<const char*, 5> kStencilDesigns = {"Stencil/Hearts", "Stencil/Stars", "Stencil/Stripes",
                                                               "Stencil/Flowers", "Stencil/Clouds"};
// Just above the cover's top face (the cover lies 0.07 up, 0.04 thick).
inline constexpr engine::Vector3 kStencilPosition{0.0f, 0.095f, 0.0f};

// Once per run: registering again would build every template afresh.
void RegisterStencilTemplates();
// Starts drawing every design's art on a worker thread, at launch, so that no level's
// frame draws it; the templates take the pictures from there. Once per run.
void BakeStencilArt();

}  // namespace bindery::content
