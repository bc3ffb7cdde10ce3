#pragma once
// A picture stamp: projects its texture along the rotation's forward axis onto every
// texel whose surface point lies inside its box and faces it. The box is 2·radius
// across the texture's longer side (the other side in proportion) times scale, and
// 2·radius·scale.z deep; angle turns the picture about the forward axis, the same way
// a UI element's z rotation turns it on screen.
#include <array>
#include <memory>

#include "engine/core/Bitmap.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/paint/PaintMask.h"
#include "engine/paint/PaintableTexture.h"

namespace engine {

enum class PaintBlend {
    // The picture (tinted by the decal's colour) over the texel by its alpha.
    AlphaBlend,
    // The texel becomes the tinted picture, alpha included.
    Replace,
    // The picture's alpha is only the shape: inside it, the chosen channels of the texel
    // move to those of the blend's own texture (times its tint), read at the texel's
    // own uv, as if that texture lay over the whole paint texture and were uncovered.
    ReplaceCustom,
};

struct PaintBlendMode {
    PaintBlend blend = PaintBlend::AlphaBlend;
    Color tint = Color::white;
    std::shared_ptr<const Bitmap> texture;
    std::array<bool, 4> channels{true, true, true, true};  // r, g, b, a

    static PaintBlendMode AlphaBlend() { return {}; }
    static PaintBlendMode Replace() {
        PaintBlendMode mode;
        mode.blend = PaintBlend::Replace;
        return mode;
    }
    static PaintBlendMode ReplaceCustom(const Color& tint, std::shared_ptr<const Bitmap> texture,
                                        std::array<bool, 4> channels) {
        return {PaintBlend::ReplaceCustom, tint, std::move(texture), channels};
    }
};

struct PaintDecal {
    std::shared_ptr<const Bitmap> texture;  // none: a solid square
    Color color = Color::white;
    float angle = 0.0f;  // degrees
    Vector3 scale = Vector3::one;
    float radius = 0.1f;
    PaintBlendMode blendMode;
    Ref<PaintMask> mask;  // limits the paint to the mask's openings while it is on

    // A preview lasts until the end of the frame.
    void Paint(PaintableTexture& target, const Vector3& worldPosition, const Quaternion& rotation, bool preview) const;
    // Every paintable texture that is on and within reach.
    void Paint(const Vector3& worldPosition, const Quaternion& rotation, bool preview) const;

    // Half the box along the decal's right, up and forward axes.
    Vector3 HalfSize() const;
};

}  // namespace engine
