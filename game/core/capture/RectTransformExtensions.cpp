/*
 * Rewrites one offset component and passes the other back unchanged; right and top are negated so
 * that a positive inset points inward, as right 10 gives offsetMax.x = -10.
 */
#include "game/core/capture/RectTransformExtensions.h"

namespace bindery::RectTransformExtensions {

void SetLeft(engine::RectTransform& rt, float left) { rt.SetOffsetMin({left, rt.OffsetMin().y}); }

void SetRight(engine::RectTransform& rt, float right) { rt.SetOffsetMax({-right, rt.OffsetMax().y}); }

void SetTop(engine::RectTransform& rt, float top) { rt.SetOffsetMax({rt.OffsetMax().x, -top}); }

void SetBottom(engine::RectTransform& rt, float bottom) { rt.SetOffsetMin({rt.OffsetMin().x, bottom}); }

}  // namespace bindery::RectTransformExtensions
