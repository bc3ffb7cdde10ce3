/*
 * Brings the material's main texture up to date with the paintable's pixels, either late in the
 * frame or on demand through Target. Both ways go through Sync, which takes the paintable's dirty
 * rectangle and copies only that part once a texture of the right size exists.
 */
#include "game/play/notebook/PaintUpload.h"

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Renderer.h"

namespace bindery {

std::shared_ptr<engine::Texture> PaintUpload::Target() {
    Sync();
    auto* renderer = GetComponent<engine::Renderer>();
    std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    return material ? material->mainTexture : nullptr;
}

void PaintUpload::Sync() {
    auto* paintable = GetComponent<engine::PaintableTexture>();
    auto* renderer = GetComponent<engine::Renderer>();
    std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!paintable || !material) return;

    const std::vector<engine::Color32>& pixels = paintable->Pixels();
    const int width = paintable->Width(), height = paintable->Height();
    if (pixels.empty()) return;

    // A reference to the material's own slot, so assigning a new texture below also sets it on the
    // material.
    std::shared_ptr<engine::Texture>& texture = material->mainTexture;
    if (!texture || texture->Width() != width || texture->Height() != height) {
        texture = std::make_shared<engine::Texture>(width, height, pixels);
        texture->name = gameObject().Name() + " Paint";
        // The new texture already holds all the pixels, so the pending rectangle is taken and
        // dropped to spare the next Sync a needless copy.
        paintable->TakeDirtyRect();
        return;
    }
    const engine::TexelRect dirty = paintable->TakeDirtyRect();
    if (dirty.Empty()) return;
    // The pointer starts at the first dirty texel and the stride is the full row: with width 1024,
    // x0 = 10 and y0 = 2 it starts at index 2058.
    texture->UpdateRect(dirty.x0, dirty.y0, dirty.Width(), dirty.Height(),
                        &pixels[size_t(dirty.y0) * size_t(width) + size_t(dirty.x0)], width);
}

}  // namespace bindery
