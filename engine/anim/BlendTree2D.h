#pragma once
// Clips placed on a plane and blended by a point given by two float parameters
// (gradient-band weighting): a clip's weight is 1 at its own position and falls to 0
// at every other clip's; weights always sum to 1. The spray brush tilts this way,
// with "X" and "Y" the direction the can moves in.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class AnimationClip;

struct BlendTree2D {
    struct Child {
        Vector2 position;
        std::shared_ptr<const AnimationClip> clip;
    };

    std::string parameterX;
    std::string parameterY;
    std::vector<Child> children;

    BlendTree2D(std::string parameterX_, std::string parameterY_)
        : parameterX(std::move(parameterX_)), parameterY(std::move(parameterY_)) {}
    BlendTree2D& Add(Vector2 position, std::shared_ptr<const AnimationClip> clip);

    // One weight per child into weights (resized to fit).
    void Weights(Vector2 point, std::vector<float>& weights) const;
};

}  // namespace engine
