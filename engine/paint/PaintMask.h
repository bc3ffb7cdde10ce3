#pragma once
// A stencil sheet for stamps: a picture laid in the object's local XY plane, centred on
// it and `stretch` local units wide and high. A stamp that carries the mask paints a
// point only as far as the picture's `channel` is open (255 fully open, 0 shut) where the
// point falls when seen along the mask's local Z. Outside the picture nothing passes.
// A mask that is switched off (object inactive or component disabled) lets all paint
// through.
#include <memory>

#include "engine/core/Bitmap.h"
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace engine {

// A mask as it stands when a stamp is made; previews keep it so they repaint alike.
struct MaskView {
    Matrix4x4 worldToMask = Matrix4x4::identity;
    Vector2 stretch = Vector2::one;
    std::shared_ptr<const Bitmap> texture;  // none: the whole rectangle is open
    int channel = 3;

    // How open the mask is at a world point, 0..1.
    float Opening(const Vector3& world) const;
};

class PaintMask : public Behaviour<PaintMask> {
public:
    std::shared_ptr<const Bitmap> texture;
    int channel = 3;  // 0 red, 1 green, 2 blue, 3 alpha
    Vector2 stretch = Vector2::one;

    MaskView View() const;
};

}  // namespace engine
