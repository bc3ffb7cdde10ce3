#pragma once
// Turns the page's touch, mouse and keyboard events into the engine's queued input
// (the web build). Touches are taken from the canvas with their default actions
// (scrolling, zooming, the mouse events a browser makes up from them) turned off.
// Positions are read in the page's CSS pixels: the canvas fills the page from its
// top-left corner.
#include <map>
#include <string>

namespace engine {

class WebInput {
public:
    // Listens on the canvas (a CSS selector) from now until destroyed.
    explicit WebInput(std::string canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Canvas pixels per CSS pixel, refreshed by the host each frame.
    void SetPixelScale(float scale) { pixelScale = scale; }

    // The event handlers (called from the browser's callbacks).
    void Touch(int eventType, int identifier, float cssX, float cssY);
    void Mouse(int eventType, int button, float cssX, float cssY);

private:
    int FingerIndex(int identifier, bool create);
    std::string canvas;
    float pixelScale = 1.0f;
    bool mouseDown = false;
    std::map<int, int> fingers;  // touch identifier -> our finger index (0 is the mouse)
};

}  // namespace engine
