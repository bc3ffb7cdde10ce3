#pragma once
// The sparkle offer's button: its caption is laid flush with the button's left, right and
// top edges and the ad badge beside it is hidden, so the button shows its caption alone.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace bindery {

class SparkleMeButton : public engine::Behaviour<SparkleMeButton> {
public:
    engine::Ref<engine::RectTransform> text;
    engine::Ref<engine::GameObject> labelAds;

    void Refs(engine::RefVisitor& visit) override { visit(text, labelAds); }

protected:
    void Awake() override;
};

}  // namespace bindery
