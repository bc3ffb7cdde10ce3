#pragma once
// What the UI tells components about a pointer (the mouse or one finger), and the
// interfaces a component implements to hear it. The event system sends each event to
// the nearest object, from the topmost raycast target upwards, that has an active,
// enabled component implementing the interface.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;         // the finger's index; 0 for the mouse
    Vector2 position;          // screen pixels from the bottom-left
    Vector2 delta;             // movement since the last event of this pointer
    Vector2 pressPosition;     // where it went down
    Ref<GameObject> pointerCurrentRaycast;  // topmost raycast target under it now
    Ref<GameObject> pointerPressRaycast;    // topmost raycast target where it went down
    Ref<GameObject> pointerPress;           // the object that took the press (and gets the click)
    Ref<GameObject> pointerDrag;            // the object that gets the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // A drag receiver may clear it when the potential drag starts, so that dragging
    // begins with the first movement (sliders).
    bool useDragThreshold = true;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Press and release on the same object without moving beyond the drag threshold.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Sent to the drag receiver when the pointer goes down over it.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
