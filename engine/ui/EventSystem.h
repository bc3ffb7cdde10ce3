#pragma once
// Pointer dispatch for the UI. Once a frame, right after the input system has read
// the frame's events, the event system lays out every canvas and then, for each
// finger (the mouse, while its button is held, is finger 0), finds the topmost raycast
// target under it (highest canvas sortOrder, then the last drawn) and sends events to
// the components implementing the handlers of PointerEvents.h:
//   down  IPointerDownHandler to the nearest object from the hit upwards that has one
//         (else the nearest click handler takes the press); the nearest IDragHandler
//         becomes the drag receiver and gets IInitializePotentialDragHandler
//   move  once the pointer is dragThreshold pixels from where it went down, the press
//         can no longer click; a drag receiver gets IBeginDragHandler, and the press
//         receiver, when it is another object, is released (IPointerUpHandler) — so a
//         drag that starts on a button inside a scroll view scrolls the view; then
//         IDragHandler on every move
//   up    IPointerUpHandler to the press receiver; IPointerClickHandler to it when
//         the release is over the same receiver and the press can still click;
//         IEndDragHandler to the drag receiver
//
// It runs from a world input hook: Install it after the hook that calls
// Input::BeginFrame, so that it reads the frame's fingers.
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"

namespace engine {

class EventSystem {
public:
    // Pixels a pointer moves from where it went down before it drags.
    static inline float dragThreshold = 10.0f;

    static ListenerId Install(World& world);
    // One frame of dispatch (what the installed hook runs).
    static void Process();
    // Forgets every pointer without sending anything (tests, a new world).
    static void Reset();
};

namespace UI {
// The topmost raycast target at a screen point, or nullptr.
GameObject* Raycast(Vector2 screenPoint);
// The pointer's current position is over a raycast target.
bool IsPointerOverUI();
// A finger whose press began on a raycast target is down (true from the frame it went
// down to the frame it lifted): the game's touch layer ignores such fingers.
bool IsUsedByTouch();
bool IsFingerUsedByUI(int fingerIndex);
}  // namespace UI

}  // namespace engine
