#pragma once
// Keeps this object facing a target, every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bindery {

class LookAt : public engine::Behaviour<LookAt> {
public:
    engine::Ref<engine::Transform> target;  // may be absent

    void Refs(engine::RefVisitor& visit) override { visit(target); }

protected:
    void Update() override;
};

}  // namespace bindery
