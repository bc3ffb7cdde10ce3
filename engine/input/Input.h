#pragma once
// The engine's input as the game reads it: the pointer (mouse or first touch),
// fingers and keys, as they stand this frame. Hosts and scripted sources only queue
// events; BeginFrame (the world's input hook) turns them into this frame's state, so
// a real mouse, a script and the autoplay bot all look the same to the game.
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
    Count
};

// "R", "Space", "Escape", "1"... ; KeyCode::None when unknown.
KeyCode ParseKeyCode(std::string_view name);

// Screen size in pixels; positions are pixels from the bottom-left corner.
struct Screen {
    static inline int width = 720;
    static inline int height = 1280;
};

// One finger on the screen (the mouse, while its button is held, is finger 0).
struct Finger {
    int index = 0;
    Vector2 screenPosition;
    Vector2 startScreenPosition;
    Vector2 screenDelta;  // movement during this frame
    bool down = false;    // went down this frame
    bool up = false;      // went up this frame (it is gone next frame)
    float age = 0;        // seconds since it went down
};

class Input {
public:
    // --- what the game reads ---------------------------------------------
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Fingers touching now, plus those that lifted this frame.
    static const std::vector<Finger>& Fingers();
    // Whether any finger (or the mouse button) is on the screen now.
    static bool AnyFingerDown();

    // --- what hosts and scripts feed -----------------------------------------
    enum class PointerAction { Down, Move, Up };
    // finger: 0 for the mouse and the first touch; further touches 1, 2...
    static void QueuePointer(PointerAction action, Vector2 position, int finger = 0);
    static void QueueKey(KeyCode key, bool down);

    // Applies the queued events: called once per frame before any Update.
    static void BeginFrame(float deltaSeconds);
    // Forgets all state and queued events (tests, scene-independent).
    static void Reset();
};

}  // namespace engine
