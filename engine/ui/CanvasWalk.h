#pragma once
// The graphics of a canvas in draw order: parents before their children, siblings in
// order, so the last one is on top. Inactive objects and graphics that are off are
// left out; each graphic comes with the clip of the masks above it.
#include <optional>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class Graphic;

struct DrawItem {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip;  // screen pixels; nothing: unclipped
};

void CollectGraphics(const Canvas& canvas, std::vector<DrawItem>& out);

}  // namespace engine
