#pragma once
// A label that always shows the wallet: "<sprite=0>" and the balance, from the moment
// it first becomes active until it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextMesh.h"

namespace bindery {

class CoinLabel : public engine::Behaviour<CoinLabel> {
public:
    engine::Ref<engine::TextMesh> coin;

    void UpdateCoin(int totalCoin);

    void Refs(engine::RefVisitor& visit) override { visit(coin); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ListenerId listening = 0;
};

}  // namespace bindery
