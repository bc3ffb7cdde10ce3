#pragma once
// One edge inset at a time of a UI rectangle whose anchors stretch; the other edges stay.
#include "engine/ui/RectTransform.h"

namespace bindery::RectTransformExtensions {

void SetLeft(engine::RectTransform& rt, float left);      // offsetMin.x = left
void SetRight(engine::RectTransform& rt, float right);    // offsetMax.x = -right
void SetTop(engine::RectTransform& rt, float top);        // offsetMax.y = -top
void SetBottom(engine::RectTransform& rt, float bottom);  // offsetMin.y = bottom

}  // namespace bindery::RectTransformExtensions
