#pragma once
// The step event lists of an object that level play walks through its steps. Nothing in
// code fires them; content wires them and fires them from its step hooks.
//
// Base is the component class it extends: the notebook extends the interface level play
// holds it by, so StateController sits between that interface and the notebook.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace bindery {

template <class Base = engine::Component>
class StateController : public Base {
public:
    engine::Event<> onBegin;
    engine::Event<> onNext;
};

}  // namespace bindery
