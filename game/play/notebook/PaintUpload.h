#pragma once
// Keeps the texture a painted surface shows in step with its PaintableTexture: late in
// every frame (after this frame's stamps and previews) it copies only the texels that
// changed into the main texture of the renderer's material on the same object. The
// render device then uploads just that rectangle.
//
// The texture is made (RGBA, the paintable's size) and set as the material's
// "_MainTex" when the material has none or one of another size.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace bindery {

class PaintUpload : public engine::Behaviour<PaintUpload> {
public:
    // The texture the surface shows, up to date; nullptr without a paintable texture or
    // a renderer with a material on this object.
    std::shared_ptr<engine::Texture> Target();
    // Copies what changed since the last copy now.
    void Sync();

protected:
    void LateUpdate() override { Sync(); }
};

}  // namespace bindery
