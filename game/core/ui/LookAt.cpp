/*
 * Turns its own transform towards the target's position each frame, if there is one.
 */
#include "game/core/ui/LookAt.h"

namespace bindery {

void LookAt::Update() {
    if (const engine::Transform* t = target.Get()) transform().LookAt(t->Position());
}

}  // namespace bindery
