#pragma once
// The rounded card along the bottom of the screen that holds a row of thumbnails a
// finger drags sideways: the sticker list, the cover pictures and the inner pages.
#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace bindery::content {

struct ThumbnailStripStyle {
    float height = 250.0f;   // the card's height; it spans the screen less 30 on each side
    engine::Color color;     // the card's paper colour
    float inset = 20.0f;     // from the card's edge to the clipped row
    float spacing = 22.0f;   // between thumbnails
    float padding = 8.0f;    // before the first thumbnail and after the last
};

struct ThumbnailStrip {
    engine::RectTransform* card = nullptr;     // takes the drags; its ScrollRect moves `content`
    engine::RectTransform* content = nullptr;  // the row; thumbnails go under it
};

// The card under `parent`, 36 above its bottom edge.
ThumbnailStrip BuildThumbnailStrip(engine::Scene& scene, std::string name, engine::Ref<engine::Transform> parent,
                                   const ThumbnailStripStyle& style);

}  // namespace bindery::content
