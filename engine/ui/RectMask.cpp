/*
 * Computes a mask's clip as the screen-aligned box around its rect's corners.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Rect> RectMask::ScreenRect() const {
    auto* rect = ComponentCast<RectTransform>(&transform());
    if (!rect) return std::nullopt;
    auto corners = rect->GetWorldCorners();
    // Starts from a real corner, so the origin is not drawn into the bounds.
    Vector2 min(corners[0]), max(corners[0]);
    for (const Vector3& c : corners) {
        min = Vector2::Min(min, Vector2(c));
        max = Vector2::Max(max, Vector2(c));
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace engine
