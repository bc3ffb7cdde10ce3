#pragma once
// The spray's brush: colours every texel whose surface point lies within radius of the
// stamp's world position. The colour's alpha is the strength (1 paints it exactly).
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/paint/PaintMask.h"
#include "engine/paint/PaintableTexture.h"

namespace engine {

struct PaintSphere {
    Color color = Color::white;
    float radius = 0.1f;
    Ref<PaintMask> mask;  // limits the paint to the mask's openings while it is on

    // A preview lasts until the end of the frame. A sphere has no orientation; the
    // rotation is taken so every stamp paints alike.
    void Paint(PaintableTexture& target, const Vector3& worldPosition, const Quaternion& rotation, bool preview) const;
    // Every paintable texture that is on and within reach.
    void Paint(const Vector3& worldPosition, const Quaternion& rotation, bool preview) const;
};

}  // namespace engine
