/*
 * Keeps an off-screen framebuffer, with a colour texture and an optional depth buffer, at the size
 * asked for, and copies a framebuffer's pixels back to memory. Ensure does nothing while size and
 * depth still match; otherwise it releases the old objects, builds new ones and clears them. A
 * refused target is released again, so the next Ensure starts afresh.
 */
#include "engine/render/gl/GlRenderTarget.h"

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine::gl {

bool GlRenderTarget::Ensure(int newWidth, int newHeight, bool depth) {
    if (framebuffer && width == newWidth && height == newHeight && hasDepth == depth) return true;
    Release();
    width = newWidth;
    height = newHeight;
    hasDepth = depth;

    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    framebuffer = MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    color = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, color.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps; with only level 0 defined, the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Get(), 0);
    if (depth) {
        depthBuffer = MakeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer.Get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer.Get());
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    const bool complete = status == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Start blank whatever the device's current scissor and depth mask are.
        GLboolean depthMask = GL_TRUE;
        // glClear obeys both: a scissor left on would clear only part of the target, and a false
        // mask would leave its depth untouched.
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
        glDepthMask(depthMask);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        // Logged before Release, which sets width and height to 0.
        LogError("Render: a " + std::to_string(width) + "x" + std::to_string(height) +
                 " render target is refused by the driver (status " + std::to_string(status) + ")");
        Release();
    }
    return complete;
}

void GlRenderTarget::Release() {
    framebuffer.Reset();
    color.Reset();
    depthBuffer.Reset();
    width = height = 0;
}

Bitmap ReadFramebuffer(GLuint framebuffer, GLenum buffer, int width, int height) {
    Bitmap image(width, height);
    if (image.Empty()) return image;
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The read buffer belongs to the framebuffer bound for reading, so this has to follow the
    // bind.
    glReadBuffer(buffer);
    // The row size below allows no padding; at an alignment of 8, a 3-pixel row of 12 bytes would
    // take up 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(image.pixels.size());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL hands rows bottom first; pictures want the top row first.
    const size_t row = static_cast<size_t>(width) * 4;
    // With a height of 3, rows 0, 1 and 2 of the image come from rows 2, 1 and 0 of bottomUp.
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height - 1 - y) * row],
                    row);
    return image;
}

}  // namespace engine::gl
