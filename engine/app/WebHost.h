#pragma once
// Runs the world in a web page (the web build): one frame per animation frame of the
// browser, input from the canvas, nothing at all while the page is hidden (the game
// and its music pause, and the clock does not jump when it comes back). A bot run
// steps fixed 1/60 s frames, as the headless host does, so that it plays the same
// game however fast the browser draws.
#include <functional>
#include <string>

#include "engine/app/FrameStats.h"
#include "engine/app/WebInput.h"
#include "engine/core/World.h"

namespace engine {

class WebHost {
public:
    WebHost(std::string canvas, bool fixedStep);
    // Hands the frame loop to the browser and does not return: the page runs until it
    // is closed. afterFrame runs after each frame is drawn; onStop once, after the
    // game asks to quit, and then no frame runs again.
    [[noreturn]] void Run(World& world, FrameTimes& times, std::function<void()> afterFrame,
                          std::function<void()> onStop);

    void SetVisible(bool visible);  // from the page's visibility changes

private:
    static void Tick(void* self);
    void Frame();

    std::string canvas;
    bool fixedStep;
    WebInput input;
    World* world = nullptr;
    FrameTimes* times = nullptr;
    std::function<void()> afterFrame, onStop;
    double lastMs = -1;  // when the last frame began; -1: the next frame starts the clock
};

}  // namespace engine
