/*
 * Converts between a pointer position, a value and the anchors of the fill and handle. A press or
 * drag becomes a fraction of the track, then a value that SetValue constrains, draws and
 * announces. Direction is reduced to an axis and a reversed flag, which the input and drawing
 * paths both apply, so they agree.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// UpdateVisuals runs every frame, so unchanged anchors are not written again.
void SetAnchorsIfChanged(RectTransform& rect, Vector2 min, Vector2 max) {
    if (!(rect.AnchorMin() == min && rect.AnchorMax() == max)) rect.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float newValue) {
    float v = Constrain(newValue);
    // Compares with Value(), not the raw field, because the range may have changed since the field
    // was set.
    if (v == Value()) return;
    value = v;
    UpdateVisuals();
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Constrain(newValue);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return minValue == maxValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, Value());
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue, maxValue, normalized)); }

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!Usable()) return;
    // Cleared first, so a press beside the handle centres it on the pointer instead of reusing an
    // old grip.
    grip = Vector2::zero;
    Vector2 local;
    RectTransform* handle = handleRect.Get();
    if (handle && handle->ContainsScreenPoint(eventData.position) && handle->ScreenPointToLocal(eventData.position, local))
        grip = local - handle->GetRect().Center();
    else
        SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (Usable()) SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::Constrain(float v) const {
    v = Mathf::Clamp(v, minValue, maxValue);
    return wholeNumbers ? Mathf::Round(v) : v;
}

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

// Anchors are fractions of the parent's rect, so the pointer has to be measured in that parent.
RectTransform* Slider::Track() const {
    for (RectTransform* r : {handleRect.Get(), fillRect.Get()})
        if (r)
            if (auto* parent = ComponentCast<RectTransform>(r->ParentPtr())) return parent;
    return nullptr;
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    RectTransform* track = Track();
    Vector2 local;
    if (!track || !track->ScreenPointToLocal(screenPoint, local)) return;
    Rect r = track->GetRect();
    int a = Axis();
    float length = r.Size()[a];
    if (length <= 0.0f) return;
    // On a track from -100 to 100, a pointer at 50 with grip 10 gives 140 / 200 = 0.7, or 0.3 when
    // reversed.
    float t = Mathf::Clamp01((local[a] - grip[a] - r.Min()[a]) / length);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::UpdateVisuals() {
    int a = Axis();
    float t = NormalizedValue();
    float at = Reversed() ? 1.0f - t : t;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = Vector2::zero, max = Vector2::one;
        // A reversed fill grows from the far end: at value 0.3 it spans 0.7 to 1.
        if (Reversed())
            min[a] = at;
        else
            max[a] = at;
        SetAnchorsIfChanged(*fill, min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = Vector2::zero, max = Vector2::one;
        min[a] = max[a] = at;
        SetAnchorsIfChanged(*handle, min, max);
    }
}

}  // namespace engine
