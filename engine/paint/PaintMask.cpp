/*
 * Captures a mask component's current state as a MaskView; its Opening builds a temporary
 * MaskReader per call.
 */
#include "engine/paint/PaintMask.h"

#include "engine/core/Transform.h"

namespace engine {

float MaskView::Opening(const Vector3& world) const { return MaskReader(*this).Opening(world); }

MaskView PaintMask::View() const {
    return {transform().WorldToLocalMatrix(), stretch, texture, channel};
}

}  // namespace engine
