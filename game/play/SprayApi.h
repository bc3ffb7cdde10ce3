#pragma once
// What level play asks of the spray can (Spray). The can reads GameState itself
// (CanPaint, the required colour, the emoji reactions); level play shows and hides
// its object.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class PaintMask;
class Texture;
}

namespace bindery {

class SprayApi : public engine::Component {
public:
    // The lift timer: shown with fill t while t > 0, hidden otherwise.
    virtual void ChangeTime(float t) = 0;
    // The can back to where the scene put it, its brush upright.
    virtual void ResetDefaultPos() = 0;
    // Sprays the texture (red, green and blue replaced) instead of a colour.
    virtual void InitDecal(std::shared_ptr<engine::Texture> texture) = 0;
    // Paint lands only where mask lets it through (a stencil sheet's); nullptr: everywhere.
    virtual void PaintThrough(engine::PaintMask* mask) = 0;
};

}  // namespace bindery
