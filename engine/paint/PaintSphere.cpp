/*
 * Colours the texels within a world-space radius of a point. The Paint overload without a target
 * finds the active textures in reach and calls the other, which packs the target's matrix, the
 * colour and any active mask into a SphereStamp for PaintableTexture::Apply. The stamp owns copies
 * of these, so a preview can be run again unchanged.
 */
#include "engine/paint/PaintSphere.h"

#include <optional>

#include "engine/core/Transform.h"
#include "engine/paint/Affine.h"
#include "engine/paint/Blend.h"
#include "engine/paint/StampReach.h"

namespace engine {

namespace {

class SphereStamp : public Stamp {
public:
    SphereStamp(const Matrix4x4& toWorld, const Vector3& center, float radius, const Color& color,
                std::optional<MaskReader> mask)
        : toWorld(toWorld), worldAffine(toWorld), center(center), radius(radius), color(color.ToRGBA8()),
          strength(color.a), mask(std::move(mask)) {
        StampReach::SphereInObject(toWorld.Inverse(), center, radius, objectMin, objectMax);
    }

    TexelRect Run(const SurfaceMap& map, Color32* image, Color32* mirror, const TexelRect& clip) const override {
        return RunOver(*this, map, image, mirror, clip);
    }

    TexelRect Reach(const SurfaceMap& map, const SurfaceMap::Triangle& triangle) const {
        return StampReach::Sphere(map, triangle, toWorld, center, radius);
    }

    bool Paint(const SurfaceMap& map, const SurfaceMap::Texel& texel, int x, int y, Color32& pixel) const {
        Vector3 world = worldAffine.Point(map.Position(texel, x, y));
        // Measured in world space, so the spot stays round on a scaled object. Comparing squares
        // saves a square root per texel.
        if ((world - center).SqrMagnitude() > radius * radius) return false;
        // The colour's alpha enters here as coverage, with no fall-off towards the rim. Over
        // ignores the alpha byte of the colour, so it is not applied twice.
        int coverage = Blend::Coverage(mask ? strength * mask->Opening(world) : strength);
        if (coverage == 0) return false;
        Blend::Over(pixel, color, coverage);
        return true;
    }

private:
    Matrix4x4 toWorld;
    Affine worldAffine;
    Vector3 center;
    float radius;
    Color32 color;
    float strength;
    std::optional<MaskReader> mask;
};

}  // namespace

void PaintSphere::Paint(PaintableTexture& target, const Vector3& worldPosition, const Quaternion&,
                        bool preview) const {
    std::optional<MaskReader> view;
    if (PaintMask* m = mask.Get(); m && m->IsActiveAndEnabled()) view.emplace(m->View());
    target.Apply(std::make_shared<SphereStamp>(target.transform().LocalToWorldMatrix(), worldPosition, radius, color,
                                               std::move(view)),
                 preview);
}

void PaintSphere::Paint(const Vector3& worldPosition, const Quaternion& rotation, bool preview) const {
    // Bounds takes full sizes, hence twice the radius. The cube's corners lie outside the sphere,
    // so a target chosen here may still receive no paint.
    Bounds reach(worldPosition, Vector3::one * (2.0f * radius));
    for (PaintableTexture* target : PaintableTexture::Active())
        if (target->WorldBounds().Intersects(reach)) Paint(*target, worldPosition, rotation, preview);
}

}  // namespace engine
