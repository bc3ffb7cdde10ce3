/*
 * Projects a picture through an oriented box onto paintable textures. The Paint overload without a
 * target picks the active textures whose world bounds come within reach and calls the other, which
 * packs the decal, the target's matrix and any active mask into a DecalStamp for
 * PaintableTexture::Apply. The stamp prepares its transforms once, so that the work per texel is a
 * few sums and tests before any picture is read.
 */
#include "engine/paint/PaintDecal.h"

#include <cmath>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/paint/Affine.h"
#include "engine/paint/BitmapSampler.h"
#include "engine/paint/Blend.h"
#include "engine/paint/StampReach.h"

namespace engine {

namespace {

// Holds its own copies of the decal, matrix and mask, because a texture keeps preview stamps and
// may run them again after the caller's decal has changed.
class DecalStamp : public Stamp {
public:
    // Every half size must be above zero, since the box transform divides by it; PaintDecal::Paint
    // turns flat boxes away first. toBox starts from toWorld only because Affine has no default
    // constructor, and the body replaces it.
    DecalStamp(const PaintDecal& decal, const Matrix4x4& toWorld, const Vector3& center, const Quaternion& rotation,
               std::optional<MaskReader> mask)
        : decal(decal), toWorld(toWorld), worldAffine(toWorld), toBox(toWorld), center(center), half(decal.HalfSize()),
          mask(std::move(mask)) {
        // The angle is applied before the rotation, about the decal's own forward axis, so it
        // turns the picture without changing the direction of projection.
        Quaternion turned = rotation * Quaternion::AngleAxis(decal.angle, Vector3::forward);
        axes[0] = turned * Vector3::right;
        axes[1] = turned * Vector3::up;
        axes[2] = turned * Vector3::forward;
        // Object space straight to the box's own, with the box spanning -1..1 on each axis.
        toBox = Affine(Matrix4x4::Scale({1.0f / half.x, 1.0f / half.y, 1.0f / half.z}) *
                       Matrix4x4::Rotate(Quaternion::Inverse(turned)) * Matrix4x4::Translate(-center) * toWorld);
        // A surface faces the stamp when its world normal (object normal through the
        // inverse transpose) points against forward: n·(M⁻¹ forward) < 0 in object space.
        Matrix4x4 toObject = toWorld.Inverse();
        facing = toObject.MultiplyVector(axes[2]);
        StampReach::BoxInObject(toObject, center, axes, half, objectMin, objectMax);
    }

    TexelRect Run(const SurfaceMap& map, Color32* image, Color32* mirror, const TexelRect& clip) const override {
        return RunOver(*this, map, image, mirror, clip);
    }

    TexelRect Reach(const SurfaceMap& map, const SurfaceMap::Triangle& triangle) const {
        return StampReach::Box(map, triangle, toWorld, center, axes, half);
    }

    // Blends one texel and returns true, or returns false and leaves the pixel as it was. The box
    // and facing tests come first, so rejected texels cost no picture or mask reads.
    bool Paint(const SurfaceMap& map, const SurfaceMap::Texel& texel, int x, int y, Color32& pixel) const {
        const Vector3 position = map.Position(texel, x, y);
        const Vector3 local = toBox.Point(position);
        if (std::fabs(local.x) > 1.0f || std::fabs(local.y) > 1.0f || std::fabs(local.z) > 1.0f) return false;
        // Only surfaces that face the stamp take it (not the far side of a thin cover).
        if (texel.normal[0] * facing.x + texel.normal[1] * facing.y + texel.normal[2] * facing.z >= 0.0f) return false;

        // Maps the box's -1..1 to uv 0..1: a point halfway from the centre to the right edge has
        // local.x 0.5 and reads u = 0.75. Without a picture, white leaves the decal's colour
        // unchanged.
        Color picture = decal.texture ? BitmapSampler::Bilinear(*decal.texture, 0.5f * (local.x + 1.0f),
                                                                0.5f * (local.y + 1.0f))
                                      : Color::white;
        float opening = mask ? mask->Opening(worldAffine.Point(position)) : 1.0f;
        const PaintBlendMode& mode = decal.blendMode;
        switch (mode.blend) {
            // The source's alpha acts only through coverage, as Over ignores the alpha byte. An
            // alpha of 0.5 gives coverage 128, and an opaque texel stays opaque: 128 + 127 = 255.
            case PaintBlend::AlphaBlend: {
                Color source = picture * decal.color;
                int coverage = Blend::Coverage(source.a * opening);
                if (coverage == 0) return false;
                Blend::Over(pixel, Blend::Bytes(source), coverage);
                return true;
            }
            // Only the mask limits coverage here, so transparent parts of the picture are written
            // too and can erase paint.
            case PaintBlend::Replace: {
                int coverage = Blend::Coverage(opening);
                if (coverage == 0) return false;
                const bool all[4] = {true, true, true, true};
                Blend::Channels(pixel, Blend::Bytes(picture * decal.color), coverage, all);
                return true;
            }
            // Of the decal's colour only the alpha matters here; the colour written comes from the
            // blend mode's texture and tint.
            case PaintBlend::ReplaceCustom: {
                int coverage = Blend::Coverage(picture.a * decal.color.a * opening);
                if (coverage == 0) return false;
                Vector2 uv = map.Uv(x, y);
                Color source = (mode.texture ? BitmapSampler::Bilinear(*mode.texture, uv.x, uv.y) : Color::white) *
                               mode.tint;
                Blend::Channels(pixel, Blend::Bytes(source), coverage, mode.channels.data());
                return true;
            }
        }
        return false;
    }

private:
    PaintDecal decal;
    Matrix4x4 toWorld;
    Affine worldAffine, toBox;
    Vector3 center;
    Vector3 axes[3];
    Vector3 half;
    Vector3 facing;
    std::optional<MaskReader> mask;
};

}  // namespace

// The longer side keeps the full radius: a 200x100 picture with radius 0.1 and scale one gives
// (0.1, 0.05, 0.1). Signs in scale are dropped, so a negative scale does not mirror the picture.
Vector3 PaintDecal::HalfSize() const {
    float aspectX = 1.0f, aspectY = 1.0f;
    if (texture && !texture->Empty()) {
        if (texture->width >= texture->height) aspectY = float(texture->height) / float(texture->width);
        else aspectX = float(texture->width) / float(texture->height);
    }
    return {radius * std::fabs(scale.x) * aspectX, radius * std::fabs(scale.y) * aspectY,
            radius * std::fabs(scale.z)};
}

void PaintDecal::Paint(PaintableTexture& target, const Vector3& worldPosition, const Quaternion& rotation,
                       bool preview) const {
    Vector3 half = HalfSize();
    // Written as a negated test so that a NaN size is rejected as well.
    if (!(half.x > 0.0f && half.y > 0.0f && half.z > 0.0f)) return;  // a flat box covers nothing
    std::optional<MaskReader> view;
    if (PaintMask* m = mask.Get(); m && m->IsActiveAndEnabled()) view.emplace(m->View());
    target.Apply(std::make_shared<DecalStamp>(*this, target.transform().LocalToWorldMatrix(), worldPosition,
                                              rotation, std::move(view)),
                 preview);
}

void PaintDecal::Paint(const Vector3& worldPosition, const Quaternion& rotation, bool preview) const {
    Vector3 h = HalfSize();
    // The half diagonal bounds the box in any rotation, so one axis-aligned cube serves them all.
    // Half sizes (0.1, 0.05, 0.1) have length 0.15 and give a cube 0.3 wide.
    Bounds reach(worldPosition, Vector3::one * (2.0f * h.Magnitude()));
    for (PaintableTexture* target : PaintableTexture::Active())
        if (target->WorldBounds().Intersects(reach)) Paint(*target, worldPosition, rotation, preview);
}

}  // namespace engine
