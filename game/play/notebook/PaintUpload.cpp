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

    std::shared_ptr<engine::Texture>& texture = material->mainTexture;
    if (!texture || texture->Width() != width || texture->Height() != height) {
        texture = std::make_shared<engine::Texture>(width, height);
        texture->name = gameObject().Name() + " Paint";
        texture->SetPixels32(pixels);
        paintable->TakeDirtyRect();
        return;
    }
    const engine::TexelRect dirty = paintable->TakeDirtyRect();
    // Rows of the paintable are full width; UpdateRect takes packed rows, so one row at a time.
    for (int y = dirty.y0; y < dirty.y1; ++y)
        texture->UpdateRect(dirty.x0, y, dirty.Width(), 1, &pixels[size_t(y) * size_t(width) + size_t(dirty.x0)]);
}

}  // namespace bindery
