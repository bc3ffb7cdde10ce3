/*
 * Finds a way to get a current OpenGL 3.3 core context without a window. Create checks that the
 * libraries can be loaded, then walks the displays from Candidates in order of preference, taking
 * each through initialise, config, context, surface and make-current. The first to pass every step
 * is returned; a failed one leaves its reason in whyNot and is torn down by the destructor before
 * the next is tried. The libEGL handle passes to the object only on success.
 */
#include "engine/render/gl/EglContext.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace engine::gl {
namespace {

// Extension names are separated by spaces and one can be the start of another, so a hit counts
// only when a space or an end of the list stands on both sides. Searching for EGL_EXT_device
// inside EGL_EXT_device_base finds the text, sees '_' after it and moves on.
bool HasExtension(EGLDisplay display, const char* name) {
    const char* list = eglQueryString(display, EGL_EXTENSIONS);
    if (!list) return false;
    const size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length)
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    return false;
}

std::string ErrorText(const char* step) {
    char code[16];
    // eglGetError reports on the latest EGL call of this thread and resets the error, so this has
    // to run straight after the step that failed.
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed (EGL error " + code + ")";
}

struct Candidate {
    const char* platform;
    EGLDisplay display;
};

std::vector<Candidate> Candidates() {
    std::vector<Candidate> found;
    // Client extensions, asked for with no display, tell which platforms can be opened; the
    // display's own extensions are checked later in Create.
    const bool platforms = HasExtension(EGL_NO_DISPLAY, "EGL_EXT_platform_base");
    if (platforms && HasExtension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        found.push_back({"surfaceless",
                         eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)});
    if (platforms && HasExtension(EGL_NO_DISPLAY, "EGL_EXT_platform_device")) {
        EGLDeviceEXT device = nullptr;
        EGLint count = 0;
        if (eglQueryDevicesEXT(1, &device, &count) && count > 0)
            found.push_back({"device", eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, device, nullptr)});
    }
    found.push_back({"default display", eglGetDisplay(EGL_DEFAULT_DISPLAY)});
    return found;
}

}  // namespace

std::unique_ptr<EglContext> EglContext::Create(std::string& whyNot) {
    // epoxy loads these itself and aborts the process when they are missing, so look first.
    void* library = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        whyNot = "libEGL.so.1 is not installed";
        return nullptr;
    }
    void* gl = dlopen("libOpenGL.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!gl) gl = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!gl) {
        dlclose(library);
        whyNot = "no OpenGL library (libOpenGL.so.0 or libGL.so.1) is installed";
        return nullptr;
    }
    dlclose(gl);  // only checked: epoxy loads it again by the same name

    whyNot = "no EGL display";
    for (const Candidate& candidate : Candidates()) {
        EGLDisplay display = candidate.display;
        if (display == EGL_NO_DISPLAY) continue;
        EGLint major = 0, minor = 0;
        if (!eglInitialize(display, &major, &minor)) {
            whyNot = ErrorText("eglInitialize");
            continue;
        }
        // Owns the display from here: a failed try below cleans up as it goes out of scope.
        std::unique_ptr<EglContext> made(new EglContext());
        // From this assignment on the destructor terminates the display. The library field stays
        // null until success, so a failed try does not unload libEGL under the next one.
        made->display = display;
        made->platform = candidate.platform;
        if (!eglBindAPI(EGL_OPENGL_API)) {
            whyNot = ErrorText("eglBindAPI(OpenGL)");
            continue;
        }
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                           EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                           EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configs = 0;
        eglChooseConfig(display, configAttributes, &config, 1, &configs);
        const bool surfaceless = HasExtension(display, "EGL_KHR_surfaceless_context");
        // No matching config is tolerable only when the context can be made without one and needs
        // no surface, as a pbuffer requires a config.
        if (configs < 1 && !(surfaceless && HasExtension(display, "EGL_KHR_no_config_context"))) {
            whyNot = "no RGBA8 OpenGL config on the " + made->platform + " platform";
            continue;
        }
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,        3,
                                            EGL_CONTEXT_MINOR_VERSION,        3,
                                            EGL_CONTEXT_OPENGL_PROFILE_MASK,  EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                            EGL_NONE};
        made->context = eglCreateContext(display, configs > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                         contextAttributes);
        if (made->context == EGL_NO_CONTEXT) {
            whyNot = ErrorText("eglCreateContext(3.3 core)");
            continue;
        }
        // Getting here without surfaceless support means the check above found a config, so config
        // is valid for the pbuffer.
        if (!surfaceless) {
            const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
            made->surface = eglCreatePbufferSurface(display, config, size);
            if (made->surface == EGL_NO_SURFACE) {
                whyNot = ErrorText("eglCreatePbufferSurface");
                    continue;
            }
        }
        if (!eglMakeCurrent(display, made->surface, made->surface, made->context)) {
            whyNot = ErrorText("eglMakeCurrent");
            continue;
        }
        whyNot.clear();
        made->library = library;
        return made;
    }
    dlclose(library);
    return nullptr;
}

EglContext::~EglContext() {
    // Unbinds first, because EGL defers destroying a context or surface that is still current;
    // libEGL is closed last, after the final call into it.
    if (display != EGL_NO_DISPLAY) {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
        eglReleaseThread();
    }
    if (library) dlclose(library);
}

}  // namespace engine::gl
