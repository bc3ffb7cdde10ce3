/*
 * Drives the sheet stack with overlapping delayed tweens, where a sheet's rank sets both its
 * height and its start time, so movement ripples from the bottom sheet up. HideCut leads into
 * SortPaper, and SortAnimation can then run for each page choice until Next takes the set away.
 * Camera arrivals and timers trigger the events, with references checked again when they fire. The
 * page picture lives on the shared material, which SortAnimation writes and OnDisable clears.
 */
#include "game/tools/cutting/CutStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Cooldown.h"
#include "game/core/camera/CameraControl.h"

namespace bindery {

namespace {

// Child 0 can stand for the whole stack because its shared material is the one the other sheets
// use; null when there is no sheet or no renderer.
std::shared_ptr<engine::Material> SheetMaterial(const engine::Transform& stack) {
    if (stack.ChildCount() == 0) return nullptr;
    auto* renderer = stack.GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->sharedMaterial() : nullptr;
}

// The camera to a preset; without a camera rig the sequence goes on at once.
void Frame(const std::shared_ptr<const CameraPreset>& preset, std::function<void()> onArrival) {
    if (CameraControl* control = CameraControl::Instance())
        control->SetPreset(preset, std::move(onArrival));
    else
        onArrival();
}

}  // namespace

// With spacing 0.012, rank 3 lies 0.036 above pos and rank 0 exactly at it.
engine::Vector3 CutStep::Stacked(int rank, float spacing) const { return pos + engine::Vector3(0, spacing * float(rank), 0); }

void CutStep::HideCut() {
    engine::Log("Cut: every edge trimmed");
    if (engine::Transform* cutter = blade.Get()) {
        engine::DOMoveX(*cutter, -5.0f, 1.0f).SetEase(engine::Ease::Linear);
        // FastBeyond360 makes this a full turn; the shortest way to 360 degrees would be no
        // movement.
        if (cutter->ChildCount() > 0)
            engine::DORotate(*cutter->GetChild(0), {0, 0, 360}, 1.0f, engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::Linear);
        if (cutter->ChildCount() > 1) cutter->GetChild(1)->gameObject().SetActive(false);
    }
    if (engine::Transform* body = machine.Get())
        engine::DOMoveZ(*body, 20.0f, 1.0f).SetEase(engine::Ease::Linear).SetDelay(0.5f);
    // The one-second delay lets the blade finish leaving before the first sheet moves.
    SortPaper(1.0f);
}

void CutStep::SortPaper(float delay) {
    const engine::Ref<CutStep> self(this);
    // The camera is started before the stack is checked, so onZoom fires even when there are no
    // sheets.
    Frame(zoomToPaper, [self] {
        if (self) self->onZoom.Invoke();
    });
    engine::Transform* stack = paper.Get();
    if (!stack) return;
    const int n = stack->ChildCount();
    if (n == 0) return;
    auto* topFilter = stack->GetChild(0)->gameObject().GetComponent<engine::MeshFilter>();
    // Every sheet takes the top sheet's mesh, so the stack has one common outline. If the top
    // sheet has no mesh, the others keep their own.
    const std::shared_ptr<engine::Mesh> outline = topFilter ? topFilter->sharedMesh() : nullptr;
    for (int i = n - 1; i >= 0; --i) {
        engine::Transform& sheet = *stack->GetChild(i);
        const int b = n - 1 - i;
        // With ten sheets and a delay of 1, the bottom sheet starts at 1.00 s and the top one at
        // 1.09 s. The rotation and mesh below are applied at once, not with the move.
        engine::DOLocalMove(sheet, Stacked(b, spaceY), MoveSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(float(b) * StepSeconds + delay);
        sheet.SetLocalEulerAngles({0, 180, 0});
        if (auto* filter = sheet.gameObject().GetComponent<engine::MeshFilter>(); filter && outline)
            filter->SetSharedMesh(outline);
    }
}

void CutStep::SortAnimation(std::shared_ptr<engine::Texture> texture, std::function<void()> onChange,
                            std::function<void()> onComplete) {
    // The ready texture is wrapped as a supplier so that both overloads share one sequence.
    SortAnimation([texture = std::move(texture)] { return texture; }, std::move(onChange), std::move(onComplete));
}

void CutStep::SortAnimation(std::function<std::shared_ptr<engine::Texture>()> texture, std::function<void()> onChange,
                            std::function<void()> onComplete) {
    engine::Transform* stack = paper.Get();
    if (!stack || stack->ChildCount() == 0) return;
    const int n = stack->ChildCount();
    // First half of the shuffle: the sheets spread to SpreadY spacing. With 30 sheets the starts
    // run from 0 to 0.29 s.
    for (int i = 0; i < n; ++i) {
        const int b = n - 1 - i;
        engine::DOLocalMove(*stack->GetChild(i), Stacked(b, SpreadY), MoveSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(float(b) * StepSeconds);
    }
    const engine::Ref<engine::Transform> ref(stack);
    // Falls between the last spread start and the first settle, at 0.30 s for 30 sheets. The
    // supplier is called only now, after onChange; an empty supplier or a null result clears the
    // picture.
    Cooldown::Create(float(n) * StepSeconds, [ref, texture, onChange] {
        if (onChange) onChange();
        if (engine::Transform* s = ref.Get())
            if (auto material = SheetMaterial(*s)) material->mainTexture = texture ? texture() : nullptr;
    });
    // Second half: each sheet settles n * StepSeconds after its own spread began. With 30 sheets
    // the starts run from 0.30 to 0.59 s and the last move ends at 0.84 s.
    for (int i = n - 1; i >= 0; --i) {
        const int b = n - 1 - i;
        auto settle = engine::DOLocalMove(*stack->GetChild(i), Stacked(b, spaceY), MoveSeconds)
                          .SetEase(engine::Ease::InOutBack)
                          .SetDelay(float(n) * StepSeconds + float(b) * StepSeconds);
        // Child 0 has the highest rank and so starts last; with equal move times, its end is the
        // end of the whole shuffle.
        if (i == 0)
            settle.OnComplete([onComplete] {
                if (onComplete) onComplete();
            });
    }
}

void CutStep::Next() {
    engine::Log("Cut: pages chosen");
    engine::DOMove(transform(), endPos, 1.0f);
    const engine::Ref<CutStep> self(this);
    Frame(switchToPaint, [self] {
        if (!self) return;
        self->onEnd.Invoke();
        // The set stays active for a second after onEnd; switching it off then leads to OnDisable,
        // which clears the page picture.
        Cooldown::Create(1.0f, [self] {
            if (self) self->gameObject().SetActive(false);
        });
    });
}

void CutStep::OnDisable() {
    // The material is shared and can outlive this object, so without this it would go on holding
    // the last page's texture.
    if (engine::Transform* stack = paper.Get())
        if (auto material = SheetMaterial(*stack)) material->mainTexture = nullptr;
}

}  // namespace bindery
