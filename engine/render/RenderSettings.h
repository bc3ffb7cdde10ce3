#pragma once
// Scene-wide lighting values; scene builders set them.
#include "engine/math/Color.h"

namespace engine {

struct RenderSettings {
    // Light that reaches every surface from all sides; soft, so pastel shapes keep
    // their colour in shadow.
    static inline Color ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
};

}  // namespace engine
