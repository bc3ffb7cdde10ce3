#pragma once
// One punch leg of the machine: it swings closed (local rotation 0) and its punch head
// (target) goes through the notebook; a burst of paper bits flies at each punch.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bindery {

class BindLeg : public engine::Behaviour<BindLeg> {
public:
    engine::Ref<engine::Transform> target;                 // the punch head; default: the first child
    engine::Ref<engine::ParticleSystem> particleSystem;    // default: the first effect among the children

    void Refs(engine::RefVisitor& visit) override { visit(target, particleSystem); }

protected:
    void Awake() override;
};

}  // namespace bindery
