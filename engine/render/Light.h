#pragma once
// A directional light: it shines along its transform's forward axis. The scene
// renderer lights with the first one that is on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Light : public Behaviour<Light> {
public:
    Color color = Color::white;
    float intensity = 1.0f;

    // The lights that are on, in the order they came on.
    static const std::vector<Light*>& OnLights();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
