#pragma once
// The GPU copy of a Texture, brought up to date from the texture's pixels when drawn.
#include "engine/render/GpuCache.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObjects.h"

namespace engine::gl {

class GlTexture final : public GpuObject {
public:
    // Uploads what changed since the last time: everything at first or after a resize,
    // else the texture's dirty rectangle. Leaves the texture bound on the active unit.
    void Sync(const Texture& texture);
    // A block written straight from memory (textures that keep no pixels).
    void Write(const Texture& texture, int x, int y, int w, int h, const Color32* pixels);
    // Binds to the active unit with the texture's filter and wrap modes.
    void Bind(const Texture& texture);
    void Release() override;

private:
    void Allocate(const Texture& texture);

    TextureName name;
    int width = 0, height = 0;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    bool samplingSet = false;
};

}  // namespace engine::gl
