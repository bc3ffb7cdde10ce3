/*
 * Listens to browser events and queues them as pointer and key input. The constructor registers
 * callbacks with this object as their user data; the touch and mouse callbacks forward to its
 * methods, while keys need no state and go straight to the queue. Touches and the mouse share the
 * pointer indices, so mouseDown and the finger map together decide who holds index 0. Positions
 * are scaled to canvas pixels, then flipped to count from the bottom.
 */
#include "engine/app/WebInput.h"

#include <emscripten/html5.h>

#include <cstring>

#include "engine/input/Input.h"

namespace engine {
namespace {

// The page counts from the top-left; the game from the bottom-left.
Vector2 ToScreen(float x, float y) { return {x, static_cast<float>(Screen::height) - y}; }

// Maps the browser's name for a physical key, whatever letter the layout gives it. The prefix is
// compared first so that the later characters are read only when they exist, and the check for the
// terminator rejects longer names.
KeyCode FromCode(const char* code) {
    if (std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z' && code[4] == '\0')
        return static_cast<KeyCode>(int(KeyCode::A) + (code[3] - 'A'));
    // "Digit7" becomes Alpha1 + 6; "Digit0" is picked out because the offset counts from 1.
    if (std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9' && code[6] == '\0')
        return code[5] == '0' ? KeyCode::Alpha0 : static_cast<KeyCode>(int(KeyCode::Alpha1) + (code[5] - '1'));
    static constexpr std::pair<const char*, KeyCode> kNamed[] = {
        {"Space", KeyCode::Space},       {"Enter", KeyCode::Return},          {"Escape", KeyCode::Escape},
        {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},             {"ArrowLeft", KeyCode::LeftArrow},
        {"ArrowRight", KeyCode::RightArrow}, {"ArrowUp", KeyCode::UpArrow}, {"ArrowDown", KeyCode::DownArrow},
    };
    for (auto [name, key] : kNamed)
        if (std::strcmp(code, name) == 0) return key;
    return KeyCode::None;
}

// The event lists fingers that did not change as well. Without the isChanged test, lifting one
// finger would release the others too.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (t.isChanged)
            static_cast<WebInput*>(self)->Touch(type, t.identifier, static_cast<float>(t.clientX),
                                                static_cast<float>(t.clientY));
    }
    return EM_TRUE;  // no scrolling, no zoom, no made-up mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    static_cast<WebInput*>(self)->Mouse(type, e->button, static_cast<float>(e->clientX), static_cast<float>(e->clientY));
    return EM_TRUE;
}

// Mapped keys are consumed, so the page does not also act on them; a repeat from a held key is not
// queued.
EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    if (e->repeat) return EM_FALSE;
    KeyCode key = FromCode(e->code);
    if (key == KeyCode::None) return EM_FALSE;  // leave the browser its shortcuts
    Input::QueueKey(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;
}

}  // namespace

// The browser keeps the raw this pointer, so the object must stay at one address while it listens.
WebInput::WebInput(std::string canvas_) : canvas(std::move(canvas_)) {
    const char* c = canvas.c_str();
    emscripten_set_touchstart_callback(c, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(c, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(c, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(c, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(c, this, EM_TRUE, OnMouse);
    // Moves and releases anywhere on the page, so a drag that leaves the canvas ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
    // Keys are heard on the window, so the canvas does not need the keyboard focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

// A null callback removes a handler. Each registration in the constructor needs its counterpart
// here, or the browser would call into a destroyed object.
WebInput::~WebInput() {
    const char* c = canvas.c_str();
    emscripten_set_touchstart_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

int WebInput::FingerIndex(int identifier, bool create) {
    if (auto it = fingers.find(identifier); it != fingers.end()) return it->second;
    if (!create) return -1;
    // Touch fingers take the lowest free index from 1, so the mouse keeps 0 unless
    // the first touch stands in for it.
    auto taken = [&](int index) {
        for (auto& [_, i] : fingers)
            if (i == index) return true;
        return false;
    };
    // A held mouse already owns index 0, so a first touch arriving during a drag gets 1.
    int index = fingers.empty() && !mouseDown ? 0 : 1;
    while (taken(index)) ++index;
    fingers[identifier] = index;
    return index;
}

void WebInput::Touch(int type, int identifier, float cssX, float cssY) {
    const bool down = type == EMSCRIPTEN_EVENT_TOUCHSTART;
    // A cancelled touch ends like a lifted one; otherwise its pointer would stay down and its
    // index taken.
    const bool up = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    // Only a touch start may create an index; moves and ends of an unknown touch give -1 and are
    // dropped.
    const int index = FingerIndex(identifier, down);
    if (index < 0) return;
    auto action = down ? Input::PointerAction::Down : up ? Input::PointerAction::Up : Input::PointerAction::Move;
    Input::QueuePointer(action, ToScreen(cssX * pixelScale, cssY * pixelScale), index);
    // The index is given back only after the release has been queued with it.
    if (up) fingers.erase(identifier);
}

void WebInput::Mouse(int type, int button, float cssX, float cssY) {
    // With a scale of 2 and a screen 1280 high, CSS (100, 50) becomes (200, 100) and flips to
    // (200, 1180).
    const Vector2 p = ToScreen(cssX * pixelScale, cssY * pixelScale);
    // Handled before the button test, because a move is not tied to a button; moves are queued
    // with no button held as well.
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        Input::QueuePointer(Input::PointerAction::Move, p);
        return;
    }
    // Button 0 is the main one, usually the left.
    if (button != 0) return;
    // mouseDown keeps presses and releases paired. Releases are heard across the document but
    // presses only on the canvas, so a click begun elsewhere would otherwise queue an Up without a
    // Down.
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !mouseDown) {
        mouseDown = true;
        Input::QueuePointer(Input::PointerAction::Down, p);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && mouseDown) {
        mouseDown = false;
        Input::QueuePointer(Input::PointerAction::Up, p);
    }
}

}  // namespace engine
