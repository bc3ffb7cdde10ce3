/*
 * Swings a slider until the first mouse press, then reports the area under its handle. Update does
 * both: while canRun holds it writes the slider, and at the press it clears canRun, reads the
 * area, starts the handle's tweens and raises onChooseArea. OnArea hears the result through that
 * event, where Start registered it.
 */
#include "game/tools/binding/ForceBar.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"

namespace bindery {

void ForceBar::Start() {
    canRun = true;
    // The event may outlive the bar, so the listener holds a Ref and tests it at each call.
    const engine::Ref<ForceBar> self(this);
    onChooseArea.AddListener([self](AreaType type) {
        if (self) self->OnArea(type);
    });
}

void ForceBar::Update() {
    engine::Slider* bar = slider.Get();
    if (canRun && bar) bar->SetValue(std::sin(SwingSpeed * engine::Time::time));
    if (!canRun || !engine::Input::GetMouseButtonDown(0)) return;
    // Cleared before the event goes out, so no later frame writes the slider or reports a second
    // tap.
    canRun = false;
    const AreaType area = GetCurrentArea();  // before the handle moves
    if (bar && bar->handleRect) {
        engine::Transform& handle = *bar->handleRect;
        engine::DOPunchScale(handle, engine::Vector3::one, PulseSeconds, 10, 1.0f);
        engine::DOMove(handle, {0.0f, HandleDip, 0.0f}, PulseSeconds).SetRelative().SetEase(engine::Ease::InBack);
    }
    onChooseArea.Invoke(area);
}

AreaType ForceBar::GetCurrentArea(float) const {
    const engine::Slider* bar = slider.Get();
    if (!bar || !bar->handleRect) return AreaType::Fail;
    const engine::Vector3 at = bar->handleRect->Position();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({at.x, at.y}, {0.0f, -1.0f});
    if (!hit) return AreaType::Fail;
    // A collider without an Area component counts as Fail, like a ray that meets nothing.
    const Area* zone = hit.collider ? hit.collider->GetComponent<Area>() : nullptr;
    return zone ? zone->areaType : AreaType::Fail;
}

void ForceBar::OnArea(AreaType type) {
    if (type == AreaType::Perfect && perfect)
        engine::DOPunchScale(*perfect, engine::Vector3::one, PulseSeconds, 10, 1.0f).SetDelay(PulseSeconds);
    engine::Log(AreaTypeName(type));
}

}  // namespace bindery
