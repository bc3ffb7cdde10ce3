// The off-screen device: an EGL context and a framebuffer standing in for the screen.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlRenderTarget.h"

namespace engine {
namespace {

class OffscreenScreen final : public gl::GlScreen {
public:
    explicit OffscreenScreen(std::unique_ptr<gl::EglContext> context_) : context(std::move(context_)) {}
    // Asks for a depth buffer too, as this target takes the place of a window's back buffer.
    bool Open(int width, int height) { return target.Ensure(width, height, true); }

    GLuint Framebuffer() const override { return target.Framebuffer(); }
    GLenum ColorBuffer() const override { return GL_COLOR_ATTACHMENT0; }
    int Width() const override { return target.Width(); }
    int Height() const override { return target.Height(); }

private:
    std::unique_ptr<gl::EglContext> context;  // declared first: outlives the framebuffer
    gl::GlRenderTarget target;
};

}  // namespace

// Returns null when no context or framebuffer can be had. The order is fixed: the framebuffer
// needs the context, and the device needs a screen that is already open.
std::unique_ptr<Device> CreateHeadlessDevice(int width, int height) {
    std::string whyNot;
    auto context = gl::EglContext::Create(whyNot);
    if (!context) {
        LogWarning("Render: no off-screen OpenGL: " + whyNot);
        return nullptr;
    }
    // Read before the move below, which leaves context empty.
    const std::string where = "EGL " + context->Platform();
    auto screen = std::make_unique<OffscreenScreen>(std::move(context));
    // A size of zero or less becomes 1, since a framebuffer with an empty attachment is
    // incomplete. Ensure logs a refusal itself, so none is logged here.
    if (!screen->Open(std::max(width, 1), std::max(height, 1))) return nullptr;
    return gl::GlDevice::Create(std::move(screen), where);
}

}  // namespace engine
