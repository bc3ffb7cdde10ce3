#include "engine/app/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/HeadlessHost.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Tells the page about each frame: its number, its CPU time and the active scene (the
// loading bar goes once the first frame is there; tests read the rest).
EM_JS(void, bindery_page_frame, (int frame, double cpuMs, const char* scene), {
    if (Module.onFrame) Module.onFrame(frame, cpuMs, UTF8ToString(scene));
});

EM_JS(void, bindery_page_stopped, (), {
    if (Module.onStopped) Module.onStopped();
});

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebHost*>(self)->SetVisible(!e->hidden);
    return EM_FALSE;
}

}  // namespace

WebHost::WebHost(std::string canvas_, bool fixedStep_)
    : canvas(std::move(canvas_)), fixedStep(fixedStep_), input(canvas) {}

void WebHost::Run(World& w, FrameTimes& t, std::function<void()> after, std::function<void()> stop) {
    world = &w;
    times = &t;
    afterFrame = std::move(after);
    onStop = std::move(stop);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    // 0 fps: the browser's animation frames. The call unwinds to the browser without
    // unwinding this stack, so everything the caller holds lives on.
    emscripten_set_main_loop_arg(Tick, this, 0, 1);
    __builtin_unreachable();
}

void WebHost::SetVisible(bool visible) {
    if (visible) {
        lastMs = -1;
        emscripten_resume_main_loop();
    } else {
        emscripten_pause_main_loop();
    }
}

void WebHost::Tick(void* self) { static_cast<WebHost*>(self)->Frame(); }

void WebHost::Frame() {
    if (Application::QuitRequested()) {
        emscripten_cancel_main_loop();
        if (onStop) onStop();
        onStop = nullptr;
        bindery_page_stopped();
        return;
    }
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(canvas.c_str(), &w, &h);
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(canvas.c_str(), &cssW, &cssH);
    Screen::width = w;
    Screen::height = h;
    input.SetPixelScale(cssW > 0 ? static_cast<float>(w / cssW) : 1.0f);

    // No device EndFrame here: the browser shows the canvas once this callback returns
    // and paces the animation frames itself (and a WebGL fence cannot signal while it runs).
    const FrameClock clock;
    const double begin = emscripten_get_now();
    float dt = HeadlessHost::kStep;
    if (!fixedStep && lastMs >= 0) dt = static_cast<float>((begin - lastMs) / 1000.0);
    lastMs = begin;
    world->Frame(dt);
    const double cpuMs = emscripten_get_now() - begin;
    clock.Stop(*times);
    if (afterFrame) afterFrame();
    bindery_page_frame(Time::frameCount, cpuMs, world->ActiveScene().Name().c_str());
}

}  // namespace engine
