#pragma once
// The device for machines without OpenGL: everything is accepted, nothing is drawn,
// and every picture read back is blank (all zero) at the size asked. Tests derive from
// it to watch one call (the draws, say) and take the rest as they are.
#include "engine/render/Device.h"

namespace engine {

class NullDevice : public Device {
public:
    NullDevice(int width, int height) : width(width < 1 ? 1 : width), height(height < 1 ? 1 : height) {}

    DeviceKind Kind() const override { return DeviceKind::Null; }
    std::string Description() const override { return "null"; }
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }

    void SetTarget(const RenderTexture*) override {}
    void Clear(bool, bool, const Color&) override {}
    void FillDepthNearest(const Rect&) override {}
    void SetView(const ViewState&) override {}
    void SetScissor(const std::optional<Rect>&) override {}
    void Draw(const DrawCall&) override {}
    Bitmap ReadPixels(const RenderTexture* target) override;
    void Upload(const Texture&) override {}
    void UploadRect(const Texture&, int, int, int, int, const Color32*) override {}
    void Warm(const DrawKind&) override {}
    void CopyToTexture(const RenderTexture&, const Texture&) override {}
    void Finish() override {}
    void EndFrame() override {}

private:
    int width, height;
};

}  // namespace engine
