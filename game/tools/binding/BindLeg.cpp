/*
 * Fills in the references a leg was left without, searching its own object and children as it
 * wakes.
 */
#include "game/tools/binding/BindLeg.h"

#include "engine/core/GameObject.h"

namespace bindery {

void BindLeg::Awake() {
    engine::Transform& self = transform();
    if (!target && self.ChildCount() > 0) target = self.GetChild(0);
    if (!particleSystem) particleSystem = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

}  // namespace bindery
