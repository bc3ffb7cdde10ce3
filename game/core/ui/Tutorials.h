#pragma once
// A hint that steps aside while the screen is touched: hidden when the pointer goes
// down, shown again when it is released.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bindery {

class Tutorials : public engine::Behaviour<Tutorials> {
public:
    engine::Ref<engine::GameObject> go;  // the hint

    void Refs(engine::RefVisitor& visit) override { visit(go); }

protected:
    void Update() override;
};

}  // namespace bindery
