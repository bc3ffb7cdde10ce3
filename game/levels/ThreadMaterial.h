#pragma once
// A level's binding thread ("Materials/Thread Lilac"): the colour its stitches are
// drawn in, and its book in the gallery when it was not bound with a spring.
#include "engine/math/Color.h"

namespace bindery {

struct ThreadMaterial {
    engine::Color color = engine::Color::white;
};

}  // namespace bindery
