#include "engine/app/HeadlessHost.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/app/Application.h"

namespace engine {

void HeadlessHost::Run(World& world, const RunLimits& limits, FrameStats& stats) {
    // The first limit reached ends the run; with none, ten seconds.
    int maxFrames = limits.frames || limits.seconds ? std::numeric_limits<int>::max() : 600;
    if (limits.frames) maxFrames = std::min(maxFrames, *limits.frames);
    if (limits.seconds) maxFrames = std::min(maxFrames, static_cast<int>(*limits.seconds / kStep + 0.5));
    for (int frame = 0; frame < maxFrames && !Application::QuitRequested(); ++frame) {
        auto begin = std::chrono::steady_clock::now();
        world.Frame(kStep);
        auto end = std::chrono::steady_clock::now();
        stats.Add(std::chrono::duration<double, std::milli>(end - begin).count());
    }
}

}  // namespace engine
