#pragma once
// Soft UI shapes drawn from distance functions, anti-aliased over one pixel. Each shape
// is drawn once per run for its size and fill and then shared (content/prefabs/Drawn.h).
// White shapes are tinted through the image's colour; coloured ones bake their fill.
#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace bindery::content::UiSprites {

// A rounded rectangle, sliced: it stretches to any size and keeps its corners.
std::shared_ptr<engine::Sprite> RoundedRect(int radius, const engine::Color& fill = engine::Color::white);
std::shared_ptr<engine::Sprite> Circle(int diameter, const engine::Color& fill = engine::Color::white);
// A cog with eight teeth and a hole, in a square of `size` pixels.
std::shared_ptr<engine::Sprite> Gear(int size, const engine::Color& fill = engine::Color::white);
// A rounded "x" in a square of `size` pixels.
std::shared_ptr<engine::Sprite> Cross(int size, const engine::Color& fill = engine::Color::white);
// A sliced frame whose colour fades from the rim inwards over `width` pixels, with
// corners rounded like a phone screen's; the middle is clear.
std::shared_ptr<engine::Sprite> EdgeGlow(int width, const engine::Color& fill = engine::Color::white);

}  // namespace bindery::content::UiSprites
