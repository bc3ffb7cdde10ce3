/*
 * Passes tilt values and named flags on to the animator, and does nothing when there is none.
 */
#include "game/tools/painting/spray/BrushAnimation.h"

namespace bindery {

void BrushAnimation::SetAnimation(float x, float y) {
    engine::Animator* a = animator.Get();
    if (!a) return;
    a->SetFloat(X, x);
    a->SetFloat(Y, y);
}

void BrushAnimation::SetBool(std::string_view key, bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool(key, value);
}

}  // namespace bindery
