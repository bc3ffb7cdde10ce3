#pragma once
// The hub's start: each time the hub scene loads it counts the start for the rate
// prompt and shows the prompt when its turn has come.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/results/RatePanel.h"

namespace bindery {

class RoomInitialized : public engine::Behaviour<RoomInitialized> {
public:
    engine::Ref<RatePanel> rate;

    void Refs(engine::RefVisitor& visit) override { visit(rate); }

protected:
    void Awake() override {
        if (rate && RatePanel::CanShowRate()) rate->ShowRate();
    }
};

}  // namespace bindery
