#pragma once
// The hub's two room objects and the book on display that both rooms clone onto
// their shelves. A room is 80 units wide along x: a papered back wall, a wooden
// floor at y = -6.25, two long ledges holding seven books each in the middle, a
// window, and a pillar at its right end where the next room begins.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "game/hub/Room.h"

namespace bindery::content {

inline constexpr float kFloorY = -6.25f;  // the character walks here
inline constexpr float kWallZ = 6.5f;     // the back wall's face
inline constexpr float kRoomHalfWidth = 40.0f;

// The book template (spring-bound and sewn models), inactive under a hidden holder.
engine::GameObject& BuildBookTemplate(engine::Scene& scene);

// One room object at x, its wall in `paper`, showing copies of `book`.
Room& BuildRoomObject(engine::Scene& scene, const char* name, float x, const engine::Color& paper,
                      engine::GameObject& book);

// Confetti and stars sized for the hub's scale (things a few units across, seen from
// far off); played by code.
engine::ParticleSystem& HubBurst(engine::GameObject& object);

}  // namespace bindery::content
