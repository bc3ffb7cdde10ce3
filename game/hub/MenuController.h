#pragma once
// Opens and closes a hub panel (the level list, the shop): its card grows from nothing
// and shrinks away before the panel hides, while the dim behind it covers the whole
// screen from the first frame and only fades.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace bindery {

class MenuController : public engine::Behaviour<MenuController> {
public:
    static constexpr float Seconds = 0.25f;

    engine::Ref<engine::GameObject> listLevel;  // the level list panel
    engine::Ref<engine::Transform> card;        // the part that grows and shrinks; the whole panel without it
    engine::Ref<engine::Graphic> dim;           // the screen's dim behind the card, if any

    void ToggleListLevel(bool isOn);

    void Refs(engine::RefVisitor& visit) override {
        visit(listLevel);
        visit(card);
        visit(dim);
    }

private:
    float dimAlpha = -1;  // the dim's authored alpha, read on the first opening
};

}  // namespace bindery
