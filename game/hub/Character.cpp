/*
 * Moves a character along the floor with linear tweens and switches the animator's walk flag
 * around them. Walk only builds the tween; the Move overloads put their points on the floor and
 * decide when to face the target and raise the flag. The tween callbacks hold a Ref and test it
 * before touching the character.
 */
#include "game/hub/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace bindery {

using engine::Ref;
using engine::Vector3;

void Character::Awake() {
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void Character::SetWalk(bool walking) {
    if (animator) animator->SetBool(WalkParameter, walking);
}

void Character::Face(const Vector3& target) {
    // Standing on the spot already: keep facing the way it faced.
    if (Vector3::Distance(transform().Position(), target) > 1e-4f) transform().LookAt(target);
}

// Being speed-based, the tween takes its third argument as units a second: at speed 2, a 6-unit
// walk lasts 3 seconds.
engine::TweenHandle Character::Walk(const Vector3& target) {
    return engine::DOMove(transform(), target, speed).SetSpeedBased().SetEase(engine::Ease::Linear);
}

void Character::Move(const Vector3& from, const Vector3& to) {
    transform().SetPosition(OnFloor(from));
    SetWalk(true);
    Walk(OnFloor(to)).OnComplete([self = Ref<Character>(this)] {
        if (self) self->SetWalk(false);
    });
}

void Character::Move(const Vector3& to) {
    SetWalk(true);
    Face(OnFloor(to));
    Walk(OnFloor(to)).OnComplete([self = Ref<Character>(this)] {
        if (self) self->SetWalk(false);
    });
}

void Character::Move(const Vector3& to, float delay, std::function<void()> complete) {
    const Vector3 target = OnFloor(to);
    Ref<Character> self(this);
    Walk(target)
        .SetDelay(delay)
        .OnStart([self, target] {
            // Turning and the walk flag wait for the tween's start, so the character stands as it
            // was during the delay.
            if (!self) return;
            self->Face(target);
            self->SetWalk(true);
        })
        .OnComplete([self, complete = std::move(complete)] {
            // complete runs even if the character is gone. It comes before the flag is cleared, so
            // a walk started inside it must raise the flag later, as this delayed overload does;
            // the immediate overloads would have theirs cleared again.
            if (complete) complete();
            if (self) self->SetWalk(false);
        });
}

}  // namespace bindery
