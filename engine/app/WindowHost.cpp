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
                     const std::function<void()>& beforeSwap) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; !Application::QuitRequested(); ++frame) {
        if (limits.frames && frame >= *limits.frames) break;
        if (limits.seconds && Time::time >= *limits.seconds) break;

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
        if (beforeSwap) beforeSwap();
        window.Swap();
        Device::Current().EndFrame();
        clock.Stop(times);
    }
}

}  // namespace engine
