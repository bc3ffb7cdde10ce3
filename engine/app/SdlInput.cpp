/*
 * Translates one SDL event at a time into queued pointer and key input. Mouse and touch positions
 * arrive in different units, and both become pixels measured from the bottom-left before they are
 * queued. The finger map lasts from a finger's press to its release, so a press has to be handled
 * before that finger's moves and release. Event types with no case are ignored.
 */
#include "engine/app/SdlInput.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

// Scancodes name a key's position, not the letter printed on it. The range arithmetic needs
// KeyCode to keep its letters, and its digits 1 to 9, consecutive and in order.
KeyCode FromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(int(KeyCode::A) + (code - SDL_SCANCODE_A));
    // SDL places 0 after 9, so 0 is mapped by itself in the switch.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(int(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    switch (code) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

// SDL counts from the top-left; the game from the bottom-left.
Vector2 ToScreen(float x, float y) { return {x, static_cast<float>(Screen::height) - y}; }

}  // namespace

// Returns -1 for an unknown finger unless create is set, so a stray move or release cannot claim
// an index.
int SdlInput::FingerIndex(SDL_FingerID id, bool create) {
    if (auto it = fingers.find(id); it != fingers.end()) return it->second;
    if (!create) return -1;
    // Touch fingers take the lowest free index from 1, so the mouse keeps 0 unless
    // the first touch stands in for it.
    auto taken = [&](int index) {
        for (auto& [_, i] : fingers)
            if (i == index) return true;
        return false;
    };
    // With fingers 0 and 1 down, lifting 0 and touching again gives 2: the map is not empty, so
    // the search starts at 1, which is taken. Index 0 comes back once all fingers are up.
    int index = fingers.empty() ? 0 : 1;
    while (taken(index)) ++index;
    fingers[id] = index;
    return index;
}

void SdlInput::Handle(const SDL_Event& e, float pixelScale) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; the finger events carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Mouse positions are in window points, hence the scale to drawable pixels before the
            // flip.
            Input::QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? Input::PointerAction::Down : Input::PointerAction::Up,
                                ToScreen(e.button.x * pixelScale, e.button.y * pixelScale));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::QueuePointer(Input::PointerAction::Move, ToScreen(e.motion.x * pixelScale, e.motion.y * pixelScale));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int index = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            // Drops moves and releases of a finger whose press was not recorded.
            if (index < 0) break;
            // SDL gives touches as fractions of the window, so the screen size scales them and
            // pixelScale plays no part. On a 720x1280 screen, (0.5, 0.25) becomes (360, 320) and
            // flips to (360, 960).
            Vector2 p = ToScreen(e.tfinger.x * Screen::width, e.tfinger.y * Screen::height);
            auto action = e.type == SDL_FINGERDOWN   ? Input::PointerAction::Down
                          : e.type == SDL_FINGERUP   ? Input::PointerAction::Up
                                                     : Input::PointerAction::Move;
            Input::QueuePointer(action, p, index);
            // Erased after queueing, since the release still needs its index; the index is then
            // free for another finger.
            if (e.type == SDL_FINGERUP) fingers.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key counts as one press, so the system's repeats are dropped.
            if (e.key.repeat) break;
            // Keys without a mapping are queued too, as KeyCode::None.
            Input::QueueKey(FromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

}  // namespace engine
