#pragma once
// A stencil sheet for stamps: a picture laid in the object's local XY plane, centred on
// it and `stretch` local units wide and high. A stamp that carries the mask paints a
// point only as far as the picture's `channel` is open (255 fully open, 0 shut) where the
// point falls when seen along the mask's local Z. Outside the picture nothing passes.
// A mask that is switched off (object inactive or component disabled) lets all paint
// through.
#include <algorithm>
#include <memory>

#include "engine/core/Bitmap.h"
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/paint/Affine.h"
#include "engine/paint/BitmapSampler.h"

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

// A MaskView made ready for a stamp's per-texel loop: the same reads as its Opening,
// inlined, with the matrix as plain floats and only the channel asked for sampled.
class MaskReader {
public:
    explicit MaskReader(MaskView view)
        : toMask(view.worldToMask), channel(std::clamp(view.channel, 0, 3)), view(std::move(view)) {}

    float Opening(const Vector3& world) const {
        const Vector3 local = toMask.Point(world);
        const Vector2& stretch = view.stretch;
        if (stretch.x == 0.0f || stretch.y == 0.0f) return 0.0f;
        const float u = local.x / stretch.x + 0.5f, v = local.y / stretch.y + 0.5f;
        if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) return 0.0f;
        if (!view.texture) return 1.0f;
        return BitmapSampler::BilinearChannel(*view.texture, u, v, channel);
    }

private:
    Affine toMask;
    int channel;
    MaskView view;  // keeps the picture
};

class PaintMask : public Behaviour<PaintMask> {
public:
    std::shared_ptr<const Bitmap> texture;
    int channel = 3;  // 0 red, 1 green, 2 blue, 3 alpha
    Vector2 stretch = Vector2::one;

    MaskView View() const;
};

}  // namespace engine
