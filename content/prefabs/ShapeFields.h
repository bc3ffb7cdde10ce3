#pragma once
// Soft shapes as signed distance fields (negative inside, in the units of the point
// given), for the procedural art of stencil sheets, splatters and icons, and the
// rasteriser that turns a colour field into a picture.
#include <algorithm>
#include <functional>

#include "engine/core/Bitmap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace bindery::content::Shapes {

using engine::Vector2;

float Circle(Vector2 p, Vector2 centre, float radius);
// An ellipse (a close approximation of the distance near its edge), turned by `turn` degrees.
float Ellipse(Vector2 p, Vector2 centre, Vector2 radii, float turn = 0.0f);
float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float corner);
float Segment(Vector2 p, Vector2 a, Vector2 b);
// A heart `size` tall (the dip to the tip), centred on centre.
float Heart(Vector2 p, Vector2 centre, float size);
// A star of `points` tips reaching `radius`; sharpness 2 (round) .. points (spiky).
float Star(Vector2 p, Vector2 centre, float radius, int points, float sharpness, float turn = 0.0f);
// A flower of `petals` round petals reaching `radius`.
float Flower(Vector2 p, Vector2 centre, float radius, int petals, float turn = 0.0f);
// A puffy cloud `width` wide.
float Cloud(Vector2 p, Vector2 centre, float width);
// A band `width` wide through `through`, running at `turn` degrees from +x.
float Band(Vector2 p, Vector2 through, float width, float turn);

// How much of a pixel `pixel` units wide lies inside at distance sd: 0..1. Inline: the
// rasterisers ask it several times at every pixel.
inline float Coverage(float sd, float pixel) { return std::clamp(0.5f - sd / pixel, 0.0f, 1.0f); }

// A width x height RGBA picture: colourAt is asked at each pixel centre, in uv with v
// up (0..1 across the picture, whatever its aspect).
engine::Bitmap Rasterise(int width, int height, const std::function<engine::Color(Vector2 uv)>& colourAt);

}  // namespace bindery::content::Shapes
