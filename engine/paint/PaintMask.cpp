#include "engine/paint/PaintMask.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/paint/BitmapSampler.h"

namespace engine {

float MaskView::Opening(const Vector3& world) const {
    Vector3 local = worldToMask.MultiplyPoint3x4(world);
    if (stretch.x == 0.0f || stretch.y == 0.0f) return 0.0f;
    float u = local.x / stretch.x + 0.5f, v = local.y / stretch.y + 0.5f;
    if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) return 0.0f;
    if (!texture) return 1.0f;
    Color c = BitmapSampler::Bilinear(*texture, u, v);
    switch (std::clamp(channel, 0, 3)) {
        case 0: return c.r;
        case 1: return c.g;
        case 2: return c.b;
        default: return c.a;
    }
}

MaskView PaintMask::View() const {
    return {transform().WorldToLocalMatrix(), stretch, texture, channel};
}

}  // namespace engine
