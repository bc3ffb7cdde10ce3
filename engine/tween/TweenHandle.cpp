/*
 * Each call looks the tween up by id and acts only if the manager still finds it, so no pointer is
 * held between calls. Setters write straight into the tween and return a copy of the handle for
 * chaining. When a setting takes hold depends on when the tween reads it: some only at its start,
 * others on later steps too.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace engine {

Tween* TweenHandle::Get() const { return Tweens::Find(id); }

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tween* t = Get()) t->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // The delay is read only until the tween has started; later changes have no effect.
    if (Tween* t = Get()) t->delay = seconds;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (Tween* t = Get()) {
        // Any negative count becomes -1 and 0 becomes 1, so at least one loop is asked for.
        t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    if (Tween* t = Get()) t->relative = relative;
    return *this;
}

TweenHandle TweenHandle::From(bool relative) const {
    // A value tween writes the from value to its target here, without waiting for the delay, and
    // ignores its relative setting afterwards.
    if (Tween* t = Get()) t->MakeFrom(relative);
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
    // Has to be set before the tween starts, when the duration is converted once.
    if (Tween* t = Get()) t->speedBased = speedBased;
    return *this;
}

TweenHandle TweenHandle::SetId(std::string newId) const {
    if (Tween* t = Get()) t->id = std::move(newId);
    return *this;
}

TweenHandle TweenHandle::SetTarget(std::uint64_t targetKey, std::function<bool()> alive) const {
    if (Tween* t = Get()) {
        t->targetKey = targetKey;
        t->alive = std::move(alive);
    }
    return *this;
}

TweenHandle TweenHandle::OnStart(std::function<void()> callback) const {
    if (Tween* t = Get()) t->onStart = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (Tween* t = Get()) t->onUpdate = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnStepComplete(std::function<void()> callback) const {
    if (Tween* t = Get()) t->onStepComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (Tween* t = Get()) t->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    if (Tween* t = Get()) t->Kill(complete);
}

void TweenHandle::Pause() const {
    if (Tween* t = Get()) t->paused = true;
}

void TweenHandle::Play() const {
    if (Tween* t = Get()) t->paused = false;
}

bool TweenHandle::IsActive() const { return Get() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const Tween* t = Get();
    return t && !t->paused;
}

}  // namespace engine
