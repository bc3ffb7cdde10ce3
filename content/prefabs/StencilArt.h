#pragma once
// The drawn parts of the stencil designs: where a sheet is cut open, the sheet's own
// soft pastel look, the toothbrush's splatter shapes, the transfer sheet's picture and
// the picture a printing stencil sprays. Everything is drawn here from distance fields.
//
// Sheet coordinates: sheet units (world units once laid on the cover), origin at the
// sheet's centre, +x right and +y towards the far edge (up the screen).
#include <vector>

#include "engine/core/Bitmap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace bindery::content::StencilArt {

inline constexpr engine::Vector2 SheetSize{1.5f, 2.1f};    // a little over the 1.4 x 2 cover
inline constexpr engine::Vector2 PrintArea{1.24f, 1.84f};  // openings stay on the cover's top face
inline constexpr int PixelsPerUnit = 160;

enum class Cut { Heart, Star, Dot, Flower, Leaf, Cloud, Stripe };

// One opening: a shape of `size` (its height; a stripe's width) centred at `at`,
// turned by `turn` degrees.
struct Hole {
    Cut cut = Cut::Dot;
    engine::Vector2 at;
    float size = 0.1f;
    float turn = 0.0f;
};

// Signed distance to the sheet's openings (negative inside), kept within PrintArea.
float Openings(const std::vector<Hole>& holes, engine::Vector2 p);
// The openings as a mask: alpha 255 where paint passes.
engine::Bitmap Mask(const std::vector<Hole>& holes);
// The sheet: translucent plastic in a deeper shade of `tint`, a soft rim and sheen, a
// pull tab at the near edge, the openings clear and outlined.
engine::Bitmap Sheet(const std::vector<Hole>& holes, const engine::Color& tint);
// One splatter of paint, 128 x 128: a wobbly blob with droplets, varied by seed.
engine::Bitmap Splatter(const engine::Color& colour, unsigned seed);
// The transfer sheet's picture, portrait like the cover: a rainbow on two clouds.
engine::Bitmap Rainbow();
// A pastel gingham, the same everywhere, so it reads alike on every face of the cover.
engine::Bitmap Gingham(const engine::Color& warp, const engine::Color& weft);

}  // namespace bindery::content::StencilArt
