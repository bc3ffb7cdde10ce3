#pragma once
// The hub's wallet: a label that shows the coin balance as "<sprite=0>" and the
// number, and gives a little bounce whenever the balance changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/TextMesh.h"

namespace bindery {

class WalletLabel : public engine::Behaviour<WalletLabel> {
public:
    engine::Ref<engine::TextMesh> text;

    void Show(int coins);

    void Refs(engine::RefVisitor& visit) override { visit(text); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId listener = 0;
};

}  // namespace bindery
