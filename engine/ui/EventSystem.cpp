/*
 * Turns the fingers of a frame into pointer events for scene objects. Process lays out the
 * canvases, then takes a new finger through Press, Move on to its current position, and Release
 * when it lifts. What must last between frames sits in one map of Pointer entries keyed by finger
 * index, which the touch queries at the end read too. UI::Raycast finds the graphic under a point,
 * and a search up its parents picks the object that receives an event.
 */
#include "engine/ui/EventSystem.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Pointer {
    PointerEventData data;
    // Set by Press and left alone by Move and Release, so a finger that slides off the UI still
    // counts as the UI's until it is gone.
    bool startedOverUI = false;
    bool seen = false;      // its finger is in this frame's list
    bool released = false;  // its release has been sent
};

std::map<int, Pointer>& Pointers() {
    static std::map<int, Pointer> pointers;
    return pointers;
}

template <class Handler>
bool HasHandler(const GameObject& go) {
    for (auto& c : go.Components())
        if (c->IsActiveAndEnabled() && ComponentCast<Handler>(c.get())) return true;
    return false;
}

// The nearest object from go upwards with an active handler.
template <class Handler>
GameObject* FindHandler(GameObject* go) {
    // Inactive or disabled handlers do not stop the climb, so a press on a disabled child can
    // reach a parent.
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->ParentPtr())
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every active handler on the target; handlers may change the scene meanwhile.
template <class Handler, class Call>
void Send(const Ref<GameObject>& target, Call&& call) {
    GameObject* go = target.Get();
    if (!go || !go->ActiveInHierarchy()) return;
    // The receivers are listed before the first call, since a handler that adds or removes
    // components would upset a loop over Components(). Each one is checked again just before its
    // own call, because an earlier handler may have destroyed or disabled it.
    std::vector<Ref<Component>> receivers;
    for (auto& c : go->Components())
        if (ComponentCast<Handler>(c.get())) receivers.emplace_back(c.get());
    for (auto& ref : receivers)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*ComponentCast<Handler>(c));
}

void Press(Pointer& p, const Finger& finger) {
    PointerEventData& e = p.data;
    e = PointerEventData{};
    e.pointerId = finger.index;
    // Starts from where the finger went down, not where it is now. The Move that follows in the
    // same frame covers the difference: down at (100, 100) and already at (100, 115) is 15 pixels,
    // past the default threshold of 10, so a drag can begin at once.
    e.position = e.pressPosition = finger.startScreenPosition;
    GameObject* hit = UI::Raycast(e.position);
    e.pointerCurrentRaycast = e.pointerPressRaycast = hit;
    p.startedOverUI = hit != nullptr;
    if (!hit) return;
    e.eligibleForClick = true;
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press) Send<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(e); });
    else press = FindHandler<IPointerClickHandler>(hit);
    e.pointerPress = press;
    e.pointerDrag = FindHandler<IDragHandler>(hit);
    Send<IInitializePotentialDragHandler>(e.pointerDrag, [&](auto& h) { h.OnInitializePotentialDrag(e); });
}

void Move(Pointer& p, Vector2 position) {
    PointerEventData& e = p.data;
    // A resting pointer stops here, so OnDrag is sent only for real movement.
    if (position == e.position) return;
    e.delta = position - e.position;
    e.position = position;
    e.pointerCurrentRaycast = UI::Raycast(position);
    bool beyond = Vector2::Distance(position, e.pressPosition) >= EventSystem::dragThreshold;
    // One way within a press: moving back inside the threshold does not bring the click back. This
    // holds without a drag receiver too.
    if (beyond) e.eligibleForClick = false;
    if (e.pointerDrag && !e.dragging && (beyond || !e.useDragThreshold)) {
        Send<IBeginDragHandler>(e.pointerDrag, [&](auto& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        // The press receiver gets its pointer-up now and is then cleared, so Release cannot send
        // it a second one. When one object takes both press and drag, it keeps the press until
        // Release.
        if (e.pointerPress && !(e.pointerPress == e.pointerDrag)) {
            Send<IPointerUpHandler>(e.pointerPress, [&](auto& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            e.pointerPress = nullptr;
        }
    }
    if (e.dragging) Send<IDragHandler>(e.pointerDrag, [&](auto& h) { h.OnDrag(e); });
}

void Release(Pointer& p) {
    PointerEventData& e = p.data;
    Send<IPointerUpHandler>(e.pointerPress, [&](auto& h) { h.OnPointerUp(e); });
    // The search climbs from the last raycast hit, so letting go over a label inside a button
    // still finds the button.
    Ref<GameObject> clickHere = FindHandler<IPointerClickHandler>(e.pointerCurrentRaycast.Get());
    if (e.eligibleForClick && e.pointerPress && e.pointerPress == clickHere)
        Send<IPointerClickHandler>(e.pointerPress, [&](auto& h) { h.OnPointerClick(e); });
    if (e.dragging) Send<IEndDragHandler>(e.pointerDrag, [&](auto& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.pointerDrag = nullptr;
    p.released = true;
}

}  // namespace

ListenerId EventSystem::Install(World& world) { return world.AddHook(FramePhase::Input, [] { Process(); }); }

void EventSystem::Process() {
    // Must come before any raycast, which tests the rectangles that layout produces.
    Canvas::UpdateAllLayouts();
    auto& pointers = Pointers();
    for (auto& [id, p] : pointers) p.seen = false;
    for (const Finger& finger : Input::Fingers()) {
        auto it = pointers.find(finger.index);
        // A lifted finger's entry can still be here when its index goes down again, so a new press
        // replaces the entry whole.
        if (finger.down || it == pointers.end()) {
            // A finger first seen after it went down (a reset) starts here as well.
            it = pointers.insert_or_assign(finger.index, Pointer{}).first;
            Press(it->second, finger);
        }
        Pointer& p = it->second;
        p.seen = true;
        // Runs in the press frame as well, so a finger that goes down and up within one frame
        // passes through all three steps and can still click.
        Move(p, finger.screenPosition);
        if (finger.up) Release(p);
    }
    // A finger that vanished without lifting (input reset): released, without a click.
    for (auto& [id, p] : pointers)
        if (!p.seen && !p.released) {
            p.data.eligibleForClick = false;
            Release(p);
        }
    // An entry outlives its release until the finger is out of the list, which keeps
    // IsFingerUsedByUI true during the frame of the lift.
    std::erase_if(pointers, [](auto& entry) { return !entry.second.seen; });
}

void EventSystem::Reset() { Pointers().clear(); }

namespace UI {

GameObject* Raycast(Vector2 screenPoint) {
    auto canvases = Canvas::ActiveCanvases();
    std::vector<DrawItem> items;
    // Both lists are walked backwards, because what is drawn last lies on top and the first match
    // wins.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        items.clear();
        CollectGraphics(**c, items);
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const Graphic& g = *it->graphic;
            // Skipping rather than stopping lets the point fall through to whatever lies below.
            if (!g.raycastTarget || !g.rectTransform()) continue;
            if (it->clip && !it->clip->Contains(screenPoint)) continue;
            if (g.rectTransform()->ContainsScreenPoint(screenPoint)) return &g.gameObject();
        }
    }
    return nullptr;
}

bool IsPointerOverUI() { return Raycast(Input::mousePosition()) != nullptr; }

bool IsUsedByTouch() {
    for (auto& [id, p] : Pointers())
        if (p.startedOverUI) return true;
    return false;
}

bool IsFingerUsedByUI(int fingerIndex) {
    auto it = Pointers().find(fingerIndex);
    return it != Pointers().end() && it->second.startedOverUI;
}

}  // namespace UI
}  // namespace engine
