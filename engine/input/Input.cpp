/*
 * Collects pointer and key events in a queue and turns them into one frame's state at a time. The
 * queueing calls only append to a list inside one function-local static, which every accessor here
 * shares. BeginFrame drops last frame's edges, then replays the list in arrival order, and the
 * getters report that result unchanged until the next BeginFrame or Reset.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct Event {
    bool isKey;
    Input::PointerAction action;
    Vector2 position;
    int finger;
    KeyCode key;
    bool keyDown;
};

struct ButtonState {
    bool held = false, down = false, up = false;
};

struct State {
    std::vector<Event> queue;
    ButtonState pointer;
    Vector2 pointerPosition;
    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys{};
    std::vector<Finger> fingers;
};

State& S() {
    static State state;
    return state;
}

Finger* FindFinger(int index) {
    // Skips lifted fingers, so a finger that goes up and down again within one batch gets a second
    // entry instead of reviving the old one. The returned pointer is good only until the vector
    // grows or is erased from.
    for (auto& f : S().fingers)
        if (f.index == index && !f.up) return &f;
    return nullptr;
}

void ApplyPointer(const Event& e) {
    State& s = S();
    if (e.finger == 0) {
        s.pointerPosition = e.position;
        // The held test keeps a repeated Down from raising the edge twice. A press and release in
        // one batch leave down and up both true with held false, so a quick tap is still seen.
        if (e.action == Input::PointerAction::Down && !s.pointer.held) s.pointer.down = s.pointer.held = true;
        if (e.action == Input::PointerAction::Up && s.pointer.held) {
            s.pointer.up = true;
            s.pointer.held = false;
        }
    }
    Finger* f = FindFinger(e.finger);
    switch (e.action) {
        case Input::PointerAction::Down:
            if (f) break;
            s.fingers.push_back({e.finger, e.position, e.position, Vector2::zero, true, false, 0});
            break;
        case Input::PointerAction::Move:
            if (!f) break;
            // Adds up across the batch: moves from x 10 to 14 to 20 give 4 + 6 = 10.
            f->screenDelta += e.position - f->screenPosition;
            f->screenPosition = e.position;
            break;
        case Input::PointerAction::Up:
            if (!f) break;
            f->screenDelta += e.position - f->screenPosition;
            f->screenPosition = e.position;
            // Only marked here, so the game can read the lifted finger for a frame; the next
            // BeginFrame erases it.
            f->up = true;
            break;
    }
}

}  // namespace

KeyCode ParseKeyCode(std::string_view name) {
    std::string n(name);
    for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Needs A to Z and Alpha0 to Alpha9 to stay contiguous in KeyCode: "r" becomes A + 17.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(int(KeyCode::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(int(KeyCode::Alpha0) + (n[0] - '0'));
    static const std::pair<const char*, KeyCode> named[] = {
        {"space", KeyCode::Space},       {"return", KeyCode::Return},         {"enter", KeyCode::Return},
        {"escape", KeyCode::Escape},     {"backspace", KeyCode::Backspace},   {"tab", KeyCode::Tab},
        {"left", KeyCode::LeftArrow},    {"right", KeyCode::RightArrow},      {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},
    };
    for (auto& [text, key] : named)
        if (n == text) return key;
    return KeyCode::None;
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointer.down; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointer.held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointer.up; }
Vector2 Input::mousePosition() { return S().pointerPosition; }

bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::None && S().keys[size_t(key)].down; }
bool Input::GetKey(KeyCode key) { return key != KeyCode::None && S().keys[size_t(key)].held; }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::None && S().keys[size_t(key)].up; }

const std::vector<Finger>& Input::Fingers() { return S().fingers; }

bool Input::AnyFingerDown() {
    const auto& fingers = S().fingers;
    // The list may still hold fingers that lifted this frame, so a non-empty list is not enough.
    return std::any_of(fingers.begin(), fingers.end(), [](const Finger& f) { return !f.up; });
}

void Input::QueuePointer(PointerAction action, Vector2 position, int finger) {
    S().queue.push_back({false, action, position, finger, KeyCode::None, false});
}

void Input::QueueKey(KeyCode key, bool down) {
    // Count is the size of the key array, so it would index past the end in BeginFrame.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    S().queue.push_back({true, PointerAction::Move, {}, 0, key, down});
}

void Input::BeginFrame(float deltaSeconds) {
    State& s = S();
    s.pointer.down = s.pointer.up = false;
    for (auto& k : s.keys) k.down = k.up = false;
    std::erase_if(s.fingers, [](const Finger& f) { return f.up; });
    for (auto& f : s.fingers) {
        f.down = false;
        f.screenDelta = Vector2::zero;
        // Ages grow before the events are applied, so a new finger reads 0 throughout its first
        // frame.
        f.age += deltaSeconds;
    }
    auto events = std::move(s.queue);
    // A moved-from vector has unspecified contents; clearing makes it surely empty.
    s.queue.clear();
    for (const Event& e : events) {
        if (!e.isKey) {
            ApplyPointer(e);
            continue;
        }
        ButtonState& k = s.keys[size_t(e.key)];
        if (e.keyDown && !k.held) k.down = k.held = true;
        if (!e.keyDown && k.held) {
            k.up = true;
            k.held = false;
        }
    }
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
