/*
 * Opens one SDL window with an OpenGL 3.3 core context and owns both until destruction. Create
 * takes a reference on SDL's video subsystem, rejects drivers that show nothing, sets the context
 * attributes, sizes and opens the window, then makes the context; each failure undoes the steps
 * before it and returns null. The finished Window carries that video reference, which its
 * destructor gives back last. The size getters ask SDL each time, so they follow resizes.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A phone-shaped window taller than the desktop would open partly off screen; shrink
// it, keeping its shape, to 90% of the usable height.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    // Without usable bounds the asked size stands. Display 0 is the one measured.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    const int limit = usable.h * 9 / 10;
    if (height <= limit) return;
    // Width is scaled before height is replaced, since the ratio needs the old height. With 1000
    // usable points the limit is 900, so 720 x 1280 becomes 506 x 900; the max keeps a very narrow
    // window at least 1 wide.
    width = std::max(1, width * limit / height);
    height = limit;
}

// Without a display SDL falls back to drivers that show nothing; a window there is
// no window to the player, so the host's off-screen path should take over instead
// (unless SDL_VIDEODRIVER asks for such a driver by name).
bool ShowsNothing(const char* driver) {
    const std::string name = driver ? driver : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (name == "offscreen" || name == "dummy") && !(asked && name == asked);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogWarning(std::string("Window: no video display: ") + SDL_GetError());
        return nullptr;
    }
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
        LogWarning(std::string("Window: no display (SDL would use its '") + SDL_GetCurrentVideoDriver() +
                   "' driver, which shows nothing)");
        // Balances the successful init above, as each later failure path also must.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    int width = std::max(options.width, 1), height = std::max(options.height, 1);
    FitToDisplay(width, height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, flags);
    if (!window) {
        LogWarning(std::string("Window: cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        LogWarning(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    // The swap interval belongs to the current context, so this follows MakeCurrent.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return std::unique_ptr<Window>(new Window(window, context));
}

Window::Window(SDL_Window* window_, void* context_) : window(window_), context(context_) {}

Window::~Window() {
    // Unbinds the context before deleting it, and deletes it before the window it was made for.
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window, context); }

void Window::Swap() { SDL_GL_SwapWindow(window); }

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return h;
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

}  // namespace engine
