#pragma once
// Runs its action each time its object comes on: a scene's hook on a tool that its own
// code switches on (the toothbrush, the force bar).
#include <functional>

#include "engine/core/Component.h"

namespace bindery::content {

class WhenShown : public engine::Behaviour<WhenShown> {
public:
    std::function<void()> action;

protected:
    void OnEnable() override {
        if (action) action();
    }
};

}  // namespace bindery::content
