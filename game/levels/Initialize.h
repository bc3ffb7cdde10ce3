#pragma once
// Initialize: the start-up scene's component. First-open bookkeeping, then the first
// scene: the introductory level for a new player, the hub for everyone else.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/levels/Level.h"

namespace bindery {

class Initialize : public engine::Behaviour<Initialize> {
public:
    // The introductory level, played before the hub until it is done; without one the
    // game opens on the hub.
    std::shared_ptr<Level> levelFirst;

    // The application's version at the first launch ("" before it).
    static std::string GetVersion();

protected:
    void Start() override;
};

}  // namespace bindery
