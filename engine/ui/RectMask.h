#pragma once
// Clips everything below its object to its rect, for drawing and for the pointer
// (a scroll view's viewport). The clip is the rect's screen-aligned bounds.
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

class RectMask : public Behaviour<RectMask> {
public:
    // The clip in screen pixels; nothing when the object has no RectTransform.
    std::optional<Rect> ScreenRect() const;
};

}  // namespace engine
