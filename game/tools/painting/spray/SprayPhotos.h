#pragma once
// The palette's pictures of the spray can, one per colour for the run. The booth and
// its can are the same in every level, so a colour is photographed the first time a
// palette shows it and that picture is shared by every button in that colour
// afterwards: showing a palette again renders and reads back nothing.
//
// A photograph is kept for the booth's picture size and for the kind of device that
// took it, so a blank one from the null device never stands in for a real one.
// Photographs are only shown, never painted into, and keep no pixels (their GPU copy is
// the picture). Main thread only.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "game/core/capture/TakeImage.h"

namespace bindery::SprayPhotos {

// The can in `color`: booth.GetImage(color) the first time, the same texture after.
// Without a camera the booth logs its line and there is no picture (nothing is kept).
std::shared_ptr<engine::Texture> Get(TakeImage& booth, const engine::Color& color);

// Photographs every colour not photographed yet, together (booth.GetImages: copied on
// the GPU, nothing read back or waited for), so that Get then finds each; a palette
// calls it before its buttons.
void Take(TakeImage& booth, const std::vector<engine::Color>& colors);

// Forgets every photograph (tests): the next Get photographs again.
void Clear();

}  // namespace bindery::SprayPhotos
