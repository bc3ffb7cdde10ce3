#pragma once
// A directional light: it shines along its transform's forward axis. The scene
// renderer lights with the first active one it finds.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Light : public Behaviour<Light> {
public:
    Color color = Color::white;
    float intensity = 1.0f;
};

}  // namespace engine
