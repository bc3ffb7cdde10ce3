// The device over a window: it draws into the window's back buffer.
#include "engine/render/Window.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {
namespace {

class WindowScreen final : public gl::GlScreen {
public:
    explicit WindowScreen(Window& window_) : window(window_) {}
    GLuint Framebuffer() const override { return 0; }
    GLenum ColorBuffer() const override { return GL_BACK; }
    int Width() const override { return window.DrawableWidth(); }
    int Height() const override { return window.DrawableHeight(); }

private:
    Window& window;
};

}  // namespace

std::unique_ptr<Device> CreateWindowDevice(Window& window) {
    window.MakeCurrent();
    return gl::GlDevice::Create(std::make_unique<WindowScreen>(window), "window");
}

}  // namespace engine
