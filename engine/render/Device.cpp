#include "engine/render/Device.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Open devices, oldest first; the last one is current.
std::vector<Device*>& OpenDevices() {
    static std::vector<Device*> open;
    return open;
}

}  // namespace

Device::Device() { OpenDevices().push_back(this); }

Device::~Device() { std::erase(OpenDevices(), this); }

Device& Device::Current() {
    auto& open = OpenDevices();
    if (open.empty()) {
        // Made on first need and kept at the bottom of the list: logic and tests that
        // never open a device still get screen sizes and blank pictures.
        static NullDevice fallback(720, 1280);
    }
    return *open.back();
}

Bitmap NullDevice::ReadPixels(const RenderTexture* target) {
    return target ? Bitmap(target->Width(), target->Height()) : Bitmap(width, height);
}

std::unique_ptr<Device> CreateNullDevice(int width, int height) {
    Log("Render: no OpenGL device; the game runs but every picture is blank");
    return std::make_unique<NullDevice>(width, height);
}

}  // namespace engine
