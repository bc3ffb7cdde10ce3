#pragma once
// The GPU copy of a Texture, brought up to date from the texture's pixels when drawn.
//
// A texture written on frame after frame (the painted cover) would make each upload
// wait for the GPU to finish the frame still reading it. So a texture written on a new
// frame writes a spare copy that no frame in flight reads, together with whatever that
// copy has missed, and draws from it from then on.
#include <array>
#include <cstdint>

#include "engine/render/Device.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObjects.h"

namespace engine::gl {

class GlTexture final : public GpuObject {
public:
    // Uploads what changed since the last time: everything at first or after a resize,
    // else the texture's dirty rectangle. frame counts the device's frames. Leaves the
    // texture bound on the active unit.
    void Sync(const Texture& texture, std::uint64_t frame);
    // A block written straight from memory (textures that keep no pixels): they keep
    // one copy, since nothing is left to bring a spare up to date from.
    void Write(const Texture& texture, int x, int y, int w, int h, const Color32* pixels);
    // Binds to the active unit with the texture's filter and wrap modes. A texture that
    // has not been written for a while (the cover once painting is over) gives its spare
    // copies back.
    void Bind(const Texture& texture, std::uint64_t frame);
    void Release() override;

private:
    struct Copy {
        TextureName name;
        Texture::Dirty missed;  // texels written since this copy was last brought up to date
        bool samplingSet = false;
        FilterMode filter = FilterMode::Bilinear;
        TextureWrapMode wrap = TextureWrapMode::Clamp;
    };
    // A copy for each frame that may be in flight, the one being written, and one more:
    // a driver may keep a frame's textures a frame past its fence (llvmpipe does; with
    // one fewer, every upload still waited 2 ms).
    static constexpr size_t kCopies = static_cast<size_t>(Device::kFramesInFlight) + 2;
    static constexpr std::uint64_t kIdleFrames = 120;

    void Allocate(Copy& copy, const Texture& texture);
    void WriteRect(const Copy& copy, const Texture& texture, const Texture::Dirty& d);

    std::array<Copy, kCopies> copies;
    size_t current = 0;  // the copy drawn from
    std::uint64_t writtenFrame = 0;
    int width = 0, height = 0;
};

}  // namespace engine::gl
