/*
 * Moves a content rect under a viewport by drag, glide and spring. Positions are compared in the
 * viewport's local space, where CalculateOffset tells how far the content has strayed from the
 * edges; dragging, gliding and clamping build on that one answer. The drag handlers place the
 * content directly, while LateUpdate moves it when no drag is on, measures the drag's speed for
 * the later glide, and raises onValueChanged after comparing with the state stored by
 * RememberState.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// A critically damped spring towards target (the classic game-gems form).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The step went past the target, so it lands there and stops rather than swinging back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0.0f;
    }
    return output;
}

// The pull-back felt when dragging past an edge: grows ever slower with the overshoot.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Approaches viewSize but never reaches it: 100 past the edge of a 200 view shows as about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return ComponentCast<RectTransform>(&transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = Viewport();
    return v ? v->GetRect() : Rect{};
}

// The corners go through world space, so the content's own scale and rotation count; the result is
// the upright box around them.
Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return {};
    auto corners = c->GetWorldCorners();
    Vector2 min(v->InverseTransformPoint(corners[0])), max = min;
    for (const Vector3& corner : corners) {
        Vector2 p(v->InverseTransformPoint(corner));
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    // Smaller than the view: grown about the content's pivot, so it rests at an edge.
    Rect view = ViewBounds();
    Vector2 size = max - min, center = (min + max) * 0.5f;
    for (int a = 0; a < 2; ++a) {
        float excess = view.Size()[a] - size[a];
        if (excess > 0.0f) {
            // With the pivot at the top (1), content 100 high in a view of 300 has an excess of
            // 200: the centre drops by 100 and the top edge stays put.
            center[a] -= excess * (c->Pivot()[a] - 0.5f);
            size[a] = view.Size()[a];
        }
    }
    return {center - size * 0.5f, size};
}

// ContentBounds is at least as large as the view, so a gap can open on one side of an axis only,
// and the else branches lose nothing.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds(), bounds = ContentBounds();
    Vector2 min = bounds.Min() + delta, max = bounds.Max() + delta;
    if (horizontal) {
        if (min.x > view.XMin())
            offset.x = view.XMin() - min.x;
        else if (max.x < view.XMax())
            offset.x = view.XMax() - max.x;
    }
    if (vertical) {
        if (max.y < view.YMax())
            offset.y = view.YMax() - max.y;
        else if (min.y > view.YMin())
            offset.y = view.YMin() - min.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!(position == current)) c->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect view = ViewBounds(), bounds = ContentBounds();
    Vector2 result;
    for (int a = 0; a < 2; ++a) {
        // With a view from -300 to 0 and content from -1000 to 0, hidden is 700 and the result is
        // 700 / 700 = 1, the top.
        float hidden = bounds.Size()[a] - view.Size()[a];
        if (hidden <= 0.0f)
            result[a] = view.Min()[a] > bounds.Min()[a] ? 1.0f : 0.0f;
        else
            result[a] = (view.Min()[a] - bounds.Min()[a]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

// Solves NormalizedPosition for the content's lower edge and shifts by the difference. The value
// is not clamped, and the axis flags are not consulted. Clearing the speed keeps a running glide
// from carrying the content off again.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view = ViewBounds(), bounds = ContentBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    float wantedMin = view.Min()[axis] - value * hidden;
    Vector2 position = c->AnchoredPosition();
    position[axis] += wantedMin - bounds.Min()[axis];
    if (!(position == c->AnchoredPosition())) c->SetAnchoredPosition(position);
    velocity[axis] = 0.0f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = Vector2::zero; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* v = Viewport();
    // From where the finger went down, so the content stays under it from the start.
    if (!v || !content || !v->ScreenPointToLocal(eventData.pressPosition, pointerStartLocal)) return;
    contentStartPosition = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* v = Viewport();
    Vector2 local;
    if (!dragging || !v || !content || !v->ScreenPointToLocal(eventData.position, local)) return;
    // Measured from the drag's start instead of added up per event, so the rubber resistance is
    // not applied on top of itself. CalculateOffset wants a delta from the present position, hence
    // the subtraction below.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().Size();
        // The offset has already put the content at the edge and points inwards; subtracting the
        // damped share lets it out again by less than the finger moved.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], viewSize[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

// Takes a fresh baseline, so changes made while disabled are not reported as scrolling.
void ScrollRect::OnEnable() { RememberState(); }

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = Vector2::zero;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging && dt > 0.0f && (!(offset == Vector2::zero) || !(velocity == Vector2::zero))) {
        Vector2 position = c->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (!Moves(a)) {
                velocity[a] = 0.0f;
            } else if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity[a];
                // The glide's speed is handed to the spring, so content that runs past an edge
                // slows and returns without a jerk.
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                velocity[a] = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, half a second
                // leaves about 0.37 of the speed. Below one unit per second it stops.
                velocity[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[a]) < 1.0f) velocity[a] = 0.0f;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0.0f) {
        // Must come before RememberState overwrites previousPosition. Blending means a finger held
        // still lets the speed fade before release.
        Vector2 dragVelocity = (c->AnchoredPosition() - previousPosition) / dt;
        velocity = Vector2::Lerp(velocity, dragVelocity, dt * 10.0f);
    }
    // A resized content or viewport counts as a change too. The state is stored before the event,
    // so a listener that moves the content is noticed on the next frame.
    if (!(c->AnchoredPosition() == previousPosition) || !(ContentBounds() == previousContentBounds) ||
        !(ViewBounds() == previousViewBounds)) {
        RememberState();
        onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::RememberState() {
    if (RectTransform* c = content.Get()) previousPosition = c->AnchoredPosition();
    previousContentBounds = ContentBounds();
    previousViewBounds = ViewBounds();
}

}  // namespace engine
