#pragma once
// Keeps the hub's character strolling: to a waypoint picked at random (the one it
// stands on included), after standing one or two whole seconds, for ever.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/hub/Character.h"

namespace bindery {

class CharacterManager : public engine::Behaviour<CharacterManager> {
public:
    std::vector<engine::Ref<engine::Transform>> wp;  // the waypoints
    engine::Ref<Character> character;

    // The next walk: a random waypoint after a delay of 1 or 2 seconds.
    void Move();

    void Refs(engine::RefVisitor& visit) override { visit(wp, character); }

protected:
    // Starts walking unless the player is arriving from a win. The gallery, created
    // before it, has already taken that news, so the character walks on every visit.
    void Start() override;
};

}  // namespace bindery
