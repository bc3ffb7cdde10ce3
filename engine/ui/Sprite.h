#pragma once
// A picture for the UI: a texture, the part of it to show and, for sliced images,
// the borders that keep their size while the middle stretches. One sprite pixel is
// one reference unit of the canvas.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                    // texels, origin bottom-left
    Vector4 border;               // texels: left, bottom, right, top
    Vector2 pivot{0.5f, 0.5f};    // fraction of rect
    // Every texel inside the borders (of the whole rect when it has none) is fully
    // opaque: what a graphic draws there hides all behind it.
    bool opaqueInside = false;

    // The whole texture, pivot at the centre, no borders; nullptr without a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {});

    Vector2 Size() const { return rect.Size(); }
    // rect in texture coordinates (0..1); the unit square without a texture.
    Rect UvRect() const;
};

}  // namespace engine
