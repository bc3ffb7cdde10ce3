#pragma once
// Opens and closes the hub's level list: it grows from nothing, and shrinks away
// before it hides.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace bindery {

class MenuController : public engine::Behaviour<MenuController> {
public:
    static constexpr float Seconds = 0.25f;

    engine::Ref<engine::GameObject> listLevel;  // the level list panel

    void ToggleListLevel(bool isOn);

    void Refs(engine::RefVisitor& visit) override { visit(listLevel); }
};

}  // namespace bindery
