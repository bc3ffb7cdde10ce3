#pragma once
// Plays the gameplay camera's named animation phases ("Phase 1" when the notebook has
// slid into place, "Phase 2" on the win) on its animator.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bindery {

class CameraState : public engine::Behaviour<CameraState> {
public:
    engine::Ref<engine::Animator> animation;

    // The one created last; nullptr once it is gone.
    static CameraState* Instance() { return instance.Get(); }

    // Plays the state of that name; nothing without an animator (an unknown name is
    // the animator's one log line).
    void ActiveState(std::string_view state);

    void Refs(engine::RefVisitor& visit) override { visit(animation); }

protected:
    void Awake() override { instance = this; }

private:
    static inline engine::Ref<CameraState> instance;
};

}  // namespace bindery
