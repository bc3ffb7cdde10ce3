/*
 * Prints the renderer's current main texture through testPaint, first refreshing the decal's
 * custom replacement picture, which TestPaint's Paint leaves as it is, so that both come from one
 * texture.
 */
#include "game/tools/painting/Fill.h"

namespace bindery {

void Fill::Paint() {
    if (!testPaint || !renderer) return;
    std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
    std::shared_ptr<engine::Texture> texture = material ? material->mainTexture : nullptr;
    engine::PaintBlendMode& mode = testPaint->paintDecal.blendMode;
    if (mode.blend == engine::PaintBlend::ReplaceCustom)
        mode.texture = texture ? std::make_shared<const engine::Bitmap>(texture->ToImage()) : nullptr;
    testPaint->Paint(texture, false);
}

}  // namespace bindery
