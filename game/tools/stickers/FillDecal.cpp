/*
 * Peels the sheet in two tweens that both write through SetPercent, with canDrag as the gate
 * between them: the opening's completion raises it, and the press that Update accepts lowers it.
 * Each callback looks the sheet up through a Ref and does nothing once it no longer resolves.
 */
#include "game/tools/stickers/FillDecal.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace bindery {

void FillDecal::Init(std::function<void()> action) {
    onComplete = std::move(action);
    engine::Ref<FillDecal> self(this);
    PeelTo(0.0f, OpenPercent, [self] {
        if (FillDecal* sheet = self.Get()) sheet->canDrag = true;
    });
}

void FillDecal::Update() {
    if (!canDrag || engine::Input::Fingers().empty() || engine::UI::IsUsedByTouch() ||
        !engine::Input::GetMouseButton(0))
        return;
    // Lowered before the tween starts, so a button still held on the next frame cannot start a
    // second peel.
    canDrag = false;
    engine::Ref<FillDecal> self(this);
    PeelTo(percent, 1.0f, [self] {
        if (FillDecal* sheet = self.Get(); sheet && sheet->onComplete) sheet->onComplete();
    });
}

void FillDecal::SetPercent(float value) {
    percent = value;
    // With min 2 and max 6, a peel of 0.3 puts the gizmo at x 3.2.
    if (engine::Bend* sheet = bend.Get()) sheet->gizmoPosition.x = engine::Mathf::Lerp(min, max, value);
}

void FillDecal::PeelTo(float from, float to, std::function<void()> done) {
    engine::Ref<FillDecal> self(this);
    engine::Tweens::To([from] { return from; },
                       [self](float value) {
                           if (FillDecal* sheet = self.Get()) sheet->SetPercent(value);
                       },
                       to, Duration)
        .SetTarget(InstanceId().Key(), [self] { return bool(self); })
        .OnComplete(std::move(done));
}

}  // namespace bindery
