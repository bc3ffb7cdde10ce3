#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, portrait and resizable,
// drawing at the display's full pixel density. The app host runs SDL's event loop
// with SdlWindow() and shows each frame with Swap().
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Bindery";
    int width = 720;  // points; shrunk (keeping the shape) to fit the display
    int height = 1280;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;  // for tests that need a context but no window on screen
};

class Window {
public:
    // Nothing, after one log line, when there is no display or no GL 3.3 core context.
    // The new window's context is current.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void MakeCurrent();
    void Swap();
    // In points, as window events and mouse positions report them.
    int Width() const;
    int Height() const;
    // In pixels, what GL draws into (larger than the point size on high-density screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    SDL_Window* SdlWindow() const { return window; }

private:
    Window(SDL_Window* window, void* context);

    SDL_Window* window;
    void* context;  // SDL_GLContext
};

}  // namespace engine
