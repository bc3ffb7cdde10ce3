/*
 * Advances the world in fixed steps with no pacing of its own, checking for a quit request before
 * each frame.
 */
#include "engine/app/HeadlessHost.h"

#include <algorithm>
#include <limits>

#include "engine/app/Application.h"
#include "engine/render/Device.h"

namespace engine {

void HeadlessHost::Step(World& world, FrameTimes& times) {
    const FrameClock clock;
    world.Frame(kStep);
    Device::Current().EndFrame();
    clock.Stop(times);
}

void HeadlessHost::Run(World& world, const RunLimits& limits, FrameTimes& times) {
    // The first limit reached ends the run; with none, ten seconds.
    int maxFrames = limits.frames || limits.seconds ? std::numeric_limits<int>::max() : 600;
    if (limits.frames) maxFrames = std::min(maxFrames, *limits.frames);
    // Rounds to the nearest frame: 1 second divided by the float kStep lands just under 60, and
    // plain truncation would give 59.
    if (limits.seconds) maxFrames = std::min(maxFrames, static_cast<int>(*limits.seconds / kStep + 0.5));
    for (int frame = 0; frame < maxFrames && !Application::QuitRequested(); ++frame) {
        Step(world, times);
    }
}

}  // namespace engine
