// The play side of a stencil: sheets coming in, lifting and leaving.
#include "game/tools/stencil/Stencil.h"

#include "engine/paint/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Cooldown.h"
#include "game/core/audio/VibrateManager.h"
#include "game/play/GameState.h"
#include "game/tools/stencil/StencilSpray.h"

namespace bindery {

namespace {

// z stays 0, so a sheet slides within its own plane and is never raised off it.
engine::Vector3 Local(engine::Vector2 p) { return {p.x, p.y, 0.0f}; }

}  // namespace

void Stencil::Awake() {
    // With 4 sheets this is 0.25, so half coverage of the third sheet (currentStep 2) gives
    // GetPercent 0.25 * 2 + 0.25 * 0.5 = 0.625.
    once = steps.empty() ? 0.0f : 1.0f / static_cast<float>(steps.size());
    direction = LeaveTo;
}

void Stencil::Refs(engine::RefVisitor& visit) {
    for (Step& step : steps) visit(step.matrix, step.animator, step.stepObject);
}

// currentStep starts at -1, so the first call brings in sheet 0. The sheet before is not put away
// here; DragPaper does that. With 3 sheets the fourth call sets currentStep to 3, which no sheet
// has, and sheet 2 leaves instead.
void Stencil::Next(std::function<void(float)> onChangeValue) {
    ++currentStep;
    GameState::CanPaint = false;
    if (Has(currentStep)) {
        Step& step = steps[static_cast<size_t>(currentStep)];
        if (step.matrix && onChangeValue) step.matrix->onChangeValue.AddListener(std::move(onChangeValue));
        if (step.stepObject) step.stepObject->SetActive(true);
        BeginStep();
        return;
    }
    // Past the last sheet: the last one lifts off and leaves.
    const int last = Max();
    SetMat(last);
    Trigger(last, "Open");
    Leave(last, 0.0f, {});
}

// Runs as a chain of callbacks: the slide, then "Close", then a settling time, and only then
// painting. With the present constants that is about 1 + 1 = 2 seconds. The step object must
// already be active, which Next sees to.
void Stencil::BeginStep() {
    if (!Has(currentStep)) return;
    Step& step = steps[static_cast<size_t>(currentStep)];
    engine::Transform* holder = step.Holder();
    engine::GameObject* flat = step.FlatSheet();
    // The animated sheet gets a copy of the flat sheet's base art, so both look alike when one
    // replaces the other after settling.
    if (step.animator && flat) {
        auto* art = flat->GetComponent<engine::PaintableTexture>();
        auto* renderer = step.animator->GetComponent<engine::Renderer>();
        if (art && art->baseTexture && renderer)
            if (auto material = renderer->material())
                material->mainTexture = std::make_shared<engine::Texture>(*art->baseTexture);
    }
    // The mask is set before the sheet arrives, so it is in place by the time the timer below
    // allows paint.
    PaintThrough(step.Mask());
    if (holder) {
        holder->SetLocalPosition(Local(EnterFrom));
        // The callbacks keep the sheet's number, because currentStep may have moved on by then,
        // and a Ref to the stencil, which they test because it may be gone. Painting is allowed
        // again only from this chain, so a sheet without a holder leaves CanPaint as it was.
        engine::DOLocalMove(*holder, engine::Vector3::zero, EnterSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self = engine::Ref<Stencil>(this), i = currentStep] {
                if (!self) return;
                self->Trigger(i, "Close");
                Cooldown::Create(
                    SettleSeconds,
                    [self, i] {
                        if (!self || !self->Has(i)) return;
                        GameState::CanPaint = true;
                        // The reverse of SetMat: the animated sheet goes off and the flat one,
                        // which takes the paint, comes on.
                        Step& settled = self->steps[static_cast<size_t>(i)];
                        if (settled.animator) settled.animator->gameObject().SetActive(false);
                        if (engine::GameObject* sheet = settled.FlatSheet()) sheet->SetActive(true);
                    },
                    CreateStepId, true);
            });
    }
    // The stencil's own listener comes after level play's, which therefore still
    // sees the previous coverage on each report.
    if (step.matrix)
        step.matrix->onChangeValue.AddListener([self = engine::Ref<Stencil>(this)](float covered) {
            if (self) self->singlePercent = covered;
        });
    // Cleared for the new sheet, or the last coverage would count twice. With 4 sheets, leaving
    // sheet 0 at 0.9 takes GetPercent from 0.225 to 0.25, not to 0.475.
    singlePercent = 0.0f;
}

void Stencil::OpenMode() {
    // Comes before the trigger, because the animated sheet has been inactive since the sheet
    // settled.
    SetMat(currentStep);
    Trigger(currentStep, "Open");
}

void Stencil::ChangeOpenProgress(float amount) {
    if (Has(currentStep))
        if (engine::Animator* sheet = steps[static_cast<size_t>(currentStep)].animator.Get())
            sheet->SetFloat("Open Progress", amount);
}

void Stencil::DragPaper(std::function<void()> oncomplete) {
    if (VibrateManager* haptics = VibrateManager::Instance()) haptics->Haptic(HapticType::SoftImpact);
    Leave(currentStep, 0.0f, std::move(oncomplete));
}

engine::Color Stencil::GetColorRequire() const {
    return Has(currentStep) ? steps[static_cast<size_t>(currentStep)].color : engine::Color::white;
}

void Stencil::Hide(std::function<void()> onComplete) {
    GameState::CanPaint = false;
    const int last = Max();
    SetMat(last);
    Trigger(last, "Open");
    // The wait and the slide take 1 + 0.5 = 1.5 seconds. The design is switched off before
    // onComplete runs, and onComplete still runs if the stencil has gone meanwhile.
    Leave(last, HideDelay, [self = engine::Ref<Stencil>(this), onComplete = std::move(onComplete)] {
        if (self) self->gameObject().SetActive(false);
        if (onComplete) onComplete();
    });
}

engine::GameObject* Stencil::FirstStepObject() const {
    return steps.empty() ? nullptr : steps.front().stepObject.Get();
}

// Swaps the flat sheet for the animated one. If either is lacking it returns before touching
// anything, so the sheet that shows is not hidden without a replacement. The materials are shared
// rather than copied, so the lifting sheet shows the same textures as the flat one.
void Stencil::SetMat(int i) {
    if (!Has(i)) return;
    Step& step = steps[static_cast<size_t>(i)];
    engine::GameObject* flat = step.FlatSheet();
    if (!step.animator || !flat) return;
    step.animator->gameObject().SetActive(true);
    flat->SetActive(false);
    auto* lifting = step.animator->GetComponent<engine::Renderer>();
    auto* lying = flat->GetComponent<engine::Renderer>();
    if (lifting && lying) lifting->SetSharedMaterials(lying->sharedMaterials());
}

void Stencil::Leave(int i, float delay, std::function<void()> done) {
    engine::Transform* holder = Has(i) ? steps[static_cast<size_t>(i)].Holder() : nullptr;
    // Hides the sheet if it still exists, but calls done in any case, so a caller waiting on it is
    // not left hanging.
    auto finish = [self = engine::Ref<Stencil>(this), i, done = std::move(done)] {
        if (self && self->Has(i))
            if (engine::GameObject* sheet = self->steps[static_cast<size_t>(i)].stepObject.Get())
                sheet->SetActive(false);
        if (done) done();
    };
    // With nothing to slide, the sheet is hidden and done runs at once, before Leave returns and
    // without the delay.
    if (!holder) {
        finish();
        return;
    }
    engine::DOLocalMove(*holder, Local(direction), LeaveSeconds)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(finish));
}

void Stencil::Trigger(int i, const char* trigger) {
    if (Has(i))
        if (engine::Animator* sheet = steps[static_cast<size_t>(i)].animator.Get()) sheet->SetTrigger(trigger);
}

}  // namespace bindery
