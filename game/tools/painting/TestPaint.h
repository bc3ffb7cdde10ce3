#pragma once
// A texture stamp: prints a picture where a ray straight down from this object meets
// the cover. Only the layers of layerMask stop the ray, so a print lands on the cover
// even with other objects (a stencil sheet, the toothbrush) in between. It paints the
// paintable texture of the object the ray hits; a ray that meets nothing, or an object
// without one, prints nothing.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/paint/PaintDecal.h"
#include "engine/physics/Layers.h"
#include "engine/render/Texture.h"
#include "game/play/StampToolApis.h"

namespace bindery {

class TestPaint : public engine::Behaviour<TestPaint, TestPaintApi> {
public:
    engine::PaintDecal paintDecal;  // the stamp; its texture is replaced by every Paint
    engine::LayerMask layerMask;    // the cover's layers
    bool isPreview = false;         // draw a preview stamp every frame

    // isPreview <- preview; the stamp takes texture's picture (nothing: a solid stamp)
    // and prints it for good.
    void Paint(std::shared_ptr<engine::Texture> texture, bool preview) override;

protected:
    void Update() override;

private:
    // Stamps where the downward ray meets the cover.
    void Stamp(bool preview);
};

}  // namespace bindery
