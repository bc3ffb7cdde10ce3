// The shaders keep to what GLSL ES 3.00 shares with GLSL 3.30, so a phone (GL ES) build
// only swaps the first lines. Compiled here on an ES 3.0 context from Mesa's EGL.
#include <gtest/gtest.h>

#include <epoxy/egl.h>

#include <dlfcn.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/gl/GlPrograms.h"

using namespace engine;

namespace {

// A surfaceless ES 3.0 context, current while it lives; empty when the machine has none.
class EsContext {
public:
    EsContext() {
        if (!dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD) && !dlopen("libEGL.so.1", RTLD_LAZY)) return;
        if (!dlopen("libGLESv2.so.2", RTLD_LAZY)) return;
        const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) return;
        display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return;
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context != EGL_NO_CONTEXT) current = eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    }
    ~EsContext() {
        if (display == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
        eglBindAPI(EGL_OPENGL_API);
    }
    explicit operator bool() const { return current; }

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    bool current = false;
};

TEST(GlslEs, EveryProgramBuildsAsGlslEs300) {
    EsContext context;
    if (!context) GTEST_SKIP() << "no GL ES 3.0 context on this machine";
    ASSERT_FALSE(epoxy_is_desktop_gl());
    LogCapture log;
    for (auto kind : {gl::ProgramKind::Lit, gl::ProgramKind::Unlit, gl::ProgramKind::Particles}) {
        EXPECT_NE(gl::BuildProgram(kind, true), nullptr) << static_cast<int>(kind);
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
