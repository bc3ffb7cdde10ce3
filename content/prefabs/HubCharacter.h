#pragma once
// The hub's little bunny and the spots it strolls between: a round pastel body on
// two feet, with an animator whose "Walk" clip swings its feet and arms and bobs it
// along, and an "Idle" clip of gentle breathing.
#include "engine/core/Scene.h"
#include "game/hub/CharacterManager.h"

namespace bindery::content {

// The character at the first waypoint, and its manager with the waypoints.
CharacterManager& BuildCharacter(engine::Scene& scene);

}  // namespace bindery::content
