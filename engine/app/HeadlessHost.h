#pragma once
// Runs the world without a window: fixed 1/60 s frames, as fast as the CPU allows.
#include <optional>

#include "engine/app/FrameStats.h"
#include "engine/core/World.h"

namespace engine {

struct RunLimits {
    std::optional<int> frames;
    std::optional<double> seconds;  // of game time
};

class HeadlessHost {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    // Until a limit is reached or the game asks to quit; records each frame's times.
    void Run(World& world, const RunLimits& limits, FrameTimes& times);
    // One fixed-step frame, its drawing closed on the current device (which waits when
    // too many frames are still being drawn), timed into times.
    static void Step(World& world, FrameTimes& times);
};

}  // namespace engine
