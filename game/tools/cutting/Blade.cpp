/*
 * Turns a tap into a timed sequence: Cut collects the pieces, schedules one SliceStep per piece,
 * and starts a colour fade and a dip that run beside them. The last SliceStep turns the paper,
 * which may set isOutOfIndex; the ends of the fade and the dip both read that flag to choose
 * between re-arming and finishing. canCut is closed for the whole sequence and opened by the
 * arrival or by the end of the fade. Delayed callbacks hold a reference to the blade and check it
 * before use.
 */
#include "game/tools/cutting/Blade.h"

#include "engine/core/World.h"
#include "engine/geometry/Sliceable.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Cooldown.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/audio/VibrateManager.h"

namespace bindery {

using engine::Vector3;

namespace {

// The arrival and the dip move this first child rather than the blade's own transform, whose
// position defines the cutting plane.
engine::Transform* Body(engine::Transform& blade) {
    return blade.ChildCount() > 0 ? blade.GetChild(0).Get() : nullptr;
}

}  // namespace

engine::Material* Blade::Look() {
    engine::Renderer* shown = renderer.Get();
    return shown ? shown->material().get() : nullptr;
}

engine::TweenHandle Blade::FadeTo(const engine::Color& color, float duration) {
    engine::Renderer* shown = renderer.Get();
    if (!shown) return engine::Tweens::DelayedCall(duration, [] {});
    const engine::Ref<engine::Renderer> ref(shown);
    std::shared_ptr<engine::Material> material = shown->material();
    return engine::Tweens::To([material] { return material->color; },
                              [material](engine::Color c) { material->color = c; }, color, duration)
        .SetTarget(shown->InstanceId().Key(), [ref] { return bool(ref); });
}

void Blade::Start() {
    if (engine::Material* look = Look()) look->color = engine::Color(0, 0, 0, 0);
    FadeTo(perfect, 1.0f).SetDelay(0.5f);
    engine::Transform* body = Body(transform());
    if (!body) return;
    const Vector3 authored = body->LocalPosition();
    // The authored position is read first because it is the target of the move that starts from
    // this raised one.
    body->SetLocalPosition({0.0f, 0.5f, 0.0f});
    const engine::Ref<Blade> self(this);
    engine::DOLocalMove(*body, authored, 1.0f).SetDelay(0.5f).OnComplete([self] {
        if (!self) return;
        // The first moment a tap is accepted: a blade without a child returns above and keeps
        // canCut as it was set.
        self->canCut = true;
        self->onPerfect.Invoke();
    });
}

void Blade::Update() {
    if (engine::Input::GetMouseButtonDown(0) && !engine::UI::IsUsedByTouch()) Cut();
}

void Blade::Cut() {
    if (isDone || !canCut) return;
    onCut.Invoke();
    // The list is rebuilt for every tap, since slicing changes what lies under `parent`. n is
    // fixed here and times both the steps and the fade.
    UpdateList();
    const size_t n = targets.size();
    const engine::Ref<Blade> self(this);
    // With the default delays and five pieces, the slices run at 0.15, 0.19, 0.23, 0.27 and 0.31
    // s.
    for (size_t i = 0; i < n; ++i)
        Cooldown::Create(delay + delayStep * float(i), [self, i] {
            if (Blade* blade = self.Get()) blade->SliceStep(i);
        }, {}, true);
    if (engine::ParticleSystem* puff = particle.Get()) puff->Play(true);

    if (engine::Material* look = Look()) look->color = prepare;
    // The wait covers all slices: with five pieces the fade starts at 0.35 s and ends at 1.10 s.
    // With no pieces no SliceStep runs, so the paper stays put and the blade simply re-arms.
    FadeTo(perfect, RearmSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay + delayStep * float(n))
        .OnComplete([self] {
            Blade* blade = self.Get();
            if (!blade) return;
            blade->canCut = true;
            if (blade->paper && blade->paper->isOutOfIndex) {
                blade->FadeTo(engine::Color(0, 0, 0, 0), 0.5f);
                blade->canCut = false;
            } else {
                blade->onPerfect.Invoke();
            }
        });

    // Two yoyo loops take the child down to local Y 0 and back to where it was, 0.5 s in all.
    // Paper::Next sets isOutOfIndex as soon as it is called, so with five pieces the flag is known
    // at 0.31 s, before the dip ends.
    if (engine::Transform* body = Body(transform()))
        engine::DOLocalMoveY(*body, 0.0f, DipSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([self] {
                Blade* blade = self.Get();
                if (!blade || !blade->paper || !blade->paper->isOutOfIndex) return;
                blade->isDone = true;
                blade->onCutAll.Invoke();
            });
    // Taps are refused from here until the fade completes, which also keeps Cut from rebuilding
    // targets while SliceStep still indexes it.
    canCut = false;
}

void Blade::SliceStep(size_t i) {
    if (i < targets.size())
        if (engine::GameObject* target = targets[i].Get()) Cut(*target);
    // Sound and haptics belong to the tap, so they play with the first piece only, even if that
    // piece has gone.
    if (i == 0) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(cutAudio);
        if (VibrateManager* haptics = VibrateManager::Instance()) haptics->Haptic(HapticType::MediumImpact);
    }
    // The paper turns only after the last piece has been handed to the slicer.
    if (i + 1 == targets.size() && paper) {
        const engine::Ref<Blade> self(this);
        paper->Next([self] {
            if (self) self->UpdateRender();
        });
    }
}

void Blade::Cut(engine::GameObject& target) {
    auto* sliceable = target.GetComponent<engine::Sliceable>();
    if (!sliceable) return;
    const Vector3 forward = transform().Forward();
    const engine::Plane plane(forward, transform().Position());
    const engine::Ref<Blade> self(this);
    // The result arrives through a callback, so forward is copied and the blade is looked up
    // again; if it has gone, the strip gets no throwing force.
    sliceable->SliceAsync(plane, [self, forward](bool sliced, engine::Ref<engine::GameObject> negative,
                                                 engine::Ref<engine::GameObject>) {
        engine::GameObject* strip = negative.Get();
        if (!sliced || !strip) return;
        const engine::Ref<engine::GameObject> gone(strip);
        engine::DOScale(strip->transform(), 0.0f, ShrinkSeconds).OnComplete([gone] {
            if (engine::GameObject* s = gone.Get()) engine::Destroy(*s);
        });
        auto* body = strip->GetComponent<engine::Rigidbody>();
        if (!body) return;
        // Detaching takes the strip out of `parent`, so the next UpdateList does not collect it as
        // a piece while it is still shrinking.
        strip->transform().SetParent({}, true);
        body->isKinematic = false;
        const engine::Vector2 force = self ? self->customForce : engine::Vector2{};
        // With forward (0, 0, 1) and customForce (2, 3) the strip leaves at (0, 3, -2): up, and
        // away on the negative side.
        body->velocity = Vector3::up * force.y - forward.Normalized() * force.x;
        body->angularVelocity = {engine::Random::Range(0.0f, 10.0f), engine::Random::Range(0.0f, 10.0f),
                                 engine::Random::Range(0.0f, 10.0f)};
    });
}

void Blade::UpdateList() {
    targets.clear();
    if (engine::Transform* pieces = parent.Get())
        for (engine::Transform* child : pieces->Children()) targets.emplace_back(&child->gameObject());
}

void Blade::UpdateRender() {
    if (engine::Material* look = Look()) look->color = perfect;
}

}  // namespace bindery
