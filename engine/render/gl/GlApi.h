#pragma once
// The GL entry points: libepoxy's loader natively (desktop GL 3.3 core or GLES 3),
// the browser's WebGL 2 (GLES 3.0) on the web build.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

// Whether the current context is OpenGL ES (WebGL counts as ES).
inline bool IsEs() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return !epoxy_is_desktop_gl();
#endif
}

// The current context's version, major * 10 + minor.
inline int Version() {
#ifdef __EMSCRIPTEN__
    return 30;
#else
    return epoxy_gl_version();
#endif
}

}  // namespace engine::gl
