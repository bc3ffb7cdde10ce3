/*
 * Runs the punch sequence as a chain of tween completions: the slide in enables the bar, the bar's
 * choice scores and starts the legs, and the last leg's reopening starts the slide out. The
 * callbacks run long after the calls that made them, so they hold Ref handles and test them before
 * use. Mesh cuts go through PendingCuts and finish on their own schedule, apart from the tweens.
 */
#include "game/tools/binding/Binding.h"

#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/audio/VibrateManager.h"
#include "game/play/GameState.h"
#include "game/tools/binding/PendingCuts.h"

namespace bindery {

using namespace engine;

void Binding::Show() {
    Transform& machine = transform();
    // Ends a tween still running on the machine, so that two moves do not fight over its position.
    DOKill(machine);
    const Ref<Binding> self(this);
    DOMove(machine, posShow, duration).OnComplete([self] {
        if (!self || !self->forceBar) return;
        self->forceBar->gameObject().SetActive(true);
        self->forceBar->onChooseArea.AddListener([self](AreaType type) {
            if (self) self->OnChooseArea(type);
        });
    });
    gameObject().SetActive(true);
}

void Binding::OnChooseArea(AreaType type) {
    float amount = 0.0f;
    // Perfect is a fixed 1, while the other two are drawn at random from bands that do not
    // overlap, so a Good tap outscores a Fail.
    switch (type) {
        case AreaType::Perfect: amount = 1.0f; break;
        case AreaType::Good: amount = Random::Range(GoodMin, GoodMax); break;
        case AreaType::Fail: amount = Random::Range(FailMin, FailMax); break;
    }
    if (GameState* game = GameState::Instance()) game->SetScore(StateType::Punch, amount);
    DoIt();
}

void Binding::DoIt() {
    const Ref<Binding> self(this);
    for (std::size_t i = 0; i < binds.size(); ++i) {
        BindLeg* leg = binds[i].Get();
        if (!leg) continue;
        // The delay follows the slot's index, counting empty slots. With the default times, slot 2
        // starts closing at 0.30 s and punches at 0.55 s.
        DOLocalRotate(leg->transform(), Vector3::zero, durationBind)
            .SetDelay(delayBind * float(i))
            .OnComplete([self, i] {
                if (self) self->Punch(int(i));
            });
    }
}

void Binding::Punch(int i) {
    BindLeg* leg = binds[std::size_t(i)].Get();
    if (!leg) return;
    NoteBookController* book = noteBookController.Get();
    if (book && book->target && leg->target) {
        // The mesh comes back in world space; shifting by the cover's own position puts
        // it in the cover's frame (the cover is neither turned nor scaled).
        // On a worker each: the hole shows a frame or two later, under the closed leg.
        GameObject& cover = *book->target;
        PendingCuts::Cut(cover, leg->target->gameObject(), cover.transform().Position());
        for (const Ref<GameObject>& page : pages)
            if (page) PendingCuts::Cut(*page, leg->target->gameObject(), page->transform().Position());
    }
    if (leg->particleSystem) leg->particleSystem->Play();
    if (VibrateManager* haptics = VibrateManager::Instance()) haptics->Haptic(HapticType::LightImpact);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(bindClip);
    // Only the final slot leads on to Hide. With three legs that is i = 2, which starts last and
    // so reopens last.
    const bool last = i + 1 == int(binds.size());
    const Ref<Binding> self(this);
    DOLocalRotate(leg->transform(), OpenLeg, durationBind).OnComplete([self, last] {
        if (self && last) self->Hide();
    });
}

void Binding::Hide() {
    // Later rays see the holes.
    if (NoteBookController* book = noteBookController.Get())
        if (MeshCollider* collider = book->gameObject().GetComponentInChildren<MeshCollider>(true))
            if (MeshFilter* filter = collider->GetComponent<MeshFilter>()) {
                const Ref<MeshCollider> solid(collider);
                const Ref<MeshFilter> shape(filter);
                // Cuts may still be under way when the machine leaves. The filter's mesh is read
                // inside the callback, so the collider takes the one in place by then and not the
                // one from before the cuts.
                PendingCuts::WhenWritten(filter->gameObject(), [solid, shape] {
                    if (solid && shape) solid->sharedMesh = shape->sharedMesh();
                });
            }
    const Ref<Binding> self(this);
    DOMove(transform(), posHide, duration).OnComplete([self] {
        if (!self) return;
        DOKill(self->transform());
        // Raised while the machine is still active; it is switched off only at the end of this
        // callback.
        self->onHide.Invoke();
        if (ForceBar* bar = self->forceBar.Get()) {
            // The shrink goes on after the machine is switched off below, so its completion holds
            // the bar's object and needs nothing from the machine.
            const Ref<GameObject> barObject(&bar->gameObject());
            DOScale(bar->transform(), Vector3::zero, BarShrinkSeconds).SetEase(Ease::InBack).OnComplete([barObject] {
                if (barObject) barObject->SetActive(false);
            });
        }
        self->gameObject().SetActive(false);
    });
}

}  // namespace bindery
