#include "engine/app/WindowHost.h"

#include <SDL.h>

#include <chrono>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "engine/render/Window.h"

namespace engine {

void WindowHost::Run(World& world, const RunLimits& limits, FrameTimes& times,
                     const std::function<void(bool last)>& beforeSwap) {
    using Clock = std::chrono::steady_clock;
    if (limits.frames && *limits.frames <= 0) return;
    auto last = Clock::now();
    for (int frame = 1;; ++frame) {
        Screen::width = window.DrawableWidth();
        Screen::height = window.DrawableHeight();
        const float pixelScale = window.Width() > 0 ? float(Screen::width) / float(window.Width()) : 1.0f;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) Application::Quit();
            input.Handle(event, pixelScale);
        }

        const FrameClock clock;
        const auto begin = Clock::now();
        const float dt = std::chrono::duration<float>(begin - last).count();
        last = begin;
        world.Frame(dt);
        // Decided after the frame is drawn and before it is shown, so that whatever ends
        // the run (a limit, the window closing, a signal) the frame read back is the last.
        const bool final = Application::QuitRequested() || (limits.frames && frame >= *limits.frames) ||
                           (limits.seconds && Time::time >= *limits.seconds);
        if (beforeSwap) beforeSwap(final);
        window.Swap();
        Device::Current().EndFrame();
        clock.Stop(times);
        if (final) return;
    }
}

}  // namespace engine
