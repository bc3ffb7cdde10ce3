#pragma once
// An off-screen picture a camera can draw into (colour, and depth when asked), with its
// pixels read back for captures.
#include <memory>
#include <string>

#include "engine/render/GpuCache.h"
#include "engine/core/Bitmap.h"

namespace engine {

class RenderTexture {
public:
    // Sizes below 1 are raised to 1 with a log line.
    RenderTexture(int width, int height, bool depth = true);

    std::string name;

    int Width() const { return width; }
    int Height() const { return height; }
    bool HasDepth() const { return depth; }

    // The colour, top row first. Blank (all zero) on the null device and before
    // anything was drawn.
    Bitmap ReadPixels() const;

    // The target Texture::ReadPixels reads from; nullptr means the screen.
    static std::shared_ptr<RenderTexture> Active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

    // For the render device only.
    GpuCache& Gpu() const { return gpu; }

private:
    int width, height;
    bool depth;
    mutable GpuCache gpu;
};

}  // namespace engine
