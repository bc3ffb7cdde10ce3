/*
 * Holds the size of an off-screen target, at least 1x1, passes pixel reads on to the current
 * device, and keeps one program-wide active target.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Device.h"

namespace engine {
namespace {

// Weak, so being active does not keep a target alive: once its last owner lets go, Active()
// returns nullptr.
std::weak_ptr<RenderTexture>& ActiveSlot() {
    static std::weak_ptr<RenderTexture> active;
    return active;
}

}  // namespace

RenderTexture::RenderTexture(int width_, int height_, bool depth_)
    : width(std::max(width_, 1)), height(std::max(height_, 1)), depth(depth_) {
    if (width_ < 1 || height_ < 1)
        LogError("RenderTexture: size " + std::to_string(width_) + "x" + std::to_string(height_) +
                 " raised to at least 1x1");
}

Bitmap RenderTexture::ReadPixels() const {
    return Device::Current().ReadPixels(this);
}

std::shared_ptr<RenderTexture> RenderTexture::Active() { return ActiveSlot().lock(); }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { ActiveSlot() = target; }

}  // namespace engine
