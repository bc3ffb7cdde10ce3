#pragma once
// An off-screen OpenGL 3.3 core context through EGL on Mesa, with no window and no
// display server. Tried in order: the surfaceless platform, the first EGL device, the
// default display; a context without a surface where EGL_KHR_surfaceless_context is
// there, else a 1x1 pbuffer. Drawing goes to framebuffers the device makes.
#include <epoxy/egl.h>

#include <memory>
#include <string>

namespace engine::gl {

class EglContext {
public:
    // Nothing when no way works; whyNot then says what failed last.
    static std::unique_ptr<EglContext> Create(std::string& whyNot);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    // "surfaceless", "device" or "default display".
    const std::string& Platform() const { return platform; }

private:
    EglContext() = default;

    void* library = nullptr;  // keeps libEGL loaded: epoxy aborts if it cannot find it
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    std::string platform;
};

}  // namespace engine::gl
