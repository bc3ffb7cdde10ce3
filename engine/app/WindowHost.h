#pragma once
// Runs the world in the game's window: SDL events in, real (capped) frame time, one
// swap per frame, with no more frames in flight than the device allows. Stops when the window closes, the game quits, or a limit is reached.
#include <functional>

#include "engine/app/FrameStats.h"
#include "engine/app/HeadlessHost.h"
#include "engine/app/SdlInput.h"
#include "engine/core/World.h"

namespace engine {

class Window;

class WindowHost {
public:
    explicit WindowHost(Window& window) : window(window) {}
    // beforeSwap runs after each frame is drawn, while its pixels can still be read;
    // `last` is true for the frame the run ends on.
    void Run(World& world, const RunLimits& limits, FrameTimes& times, const std::function<void(bool last)>& beforeSwap);

private:
    Window& window;
    SdlInput input;
};

}  // namespace engine
