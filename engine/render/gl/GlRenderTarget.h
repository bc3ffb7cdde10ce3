#pragma once
// A framebuffer with a colour texture and, when asked, a depth buffer: the GPU side of
// a RenderTexture, and the off-screen back buffer of a headless device.
#include "engine/render/GpuCache.h"
#include "engine/core/Bitmap.h"
#include "engine/render/gl/GlObjects.h"

namespace engine::gl {

class GlRenderTarget final : public GpuObject {
public:
    // (Re)makes the buffers when the size or depth changed; new buffers start cleared to
    // transparent black. False (and a log line) when the driver refuses the framebuffer.
    bool Ensure(int width, int height, bool depth);
    GLuint Framebuffer() const { return framebuffer.Get(); }
    int Width() const { return width; }
    int Height() const { return height; }
    void Release() override;

private:
    gl::Framebuffer framebuffer;
    TextureName color;
    Renderbuffer depthBuffer;
    int width = 0, height = 0;
    bool hasDepth = false;
};

// Reads a framebuffer's colour (buffer: GL_BACK or GL_COLOR_ATTACHMENT0) into an image,
// top row first.
Bitmap ReadFramebuffer(GLuint framebuffer, GLenum buffer, int width, int height);

}  // namespace engine::gl
