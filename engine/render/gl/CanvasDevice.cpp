// The device over a page's canvas (the web build): a WebGL 2 context drawing into the
// canvas's drawing buffer, which the browser shows once the frame's callback returns.
#include <emscripten/html5.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {
namespace {

class CanvasScreen final : public gl::GlScreen {
public:
    CanvasScreen(std::string selector_, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_)
        : selector(std::move(selector_)), context(context_) {}
    ~CanvasScreen() override { emscripten_webgl_destroy_context(context); }
    GLuint Framebuffer() const override { return 0; }
    GLenum ColorBuffer() const override { return GL_BACK; }
    int Width() const override { return Size().first; }
    int Height() const override { return Size().second; }

private:
    // The page sizes the canvas (CSS size x device pixel ratio); we read what it set.
    std::pair<int, int> Size() const {
        int w = 0, h = 0;
        emscripten_get_canvas_element_size(selector.c_str(), &w, &h);
        return {w, h};
    }
    std::string selector;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context;
};

}  // namespace

std::unique_ptr<Device> CreateCanvasDevice(const std::string& selector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    // A phone's pixels are small enough at its device pixel ratio; multisampling
    // would cost software renderers most of their frame.
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    if (context <= 0) {
        LogWarning("Render: this browser gives no WebGL 2 context on " + selector);
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    return gl::GlDevice::Create(std::make_unique<CanvasScreen>(selector, context), "WebGL 2 canvas");
}

}  // namespace engine
