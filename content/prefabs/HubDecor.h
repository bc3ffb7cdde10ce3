#pragma once
// The decorations the hub's shop sells, in the order it offers them: rugs, lamps,
// plants, frames, a cat in its basket and more, each a soft 3D prop standing in the
// room the hub opens on. Every one starts hidden and grows into place once bought.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "game/hub/UpgradeItem.h"

namespace bindery::content {

// Builds them all; burst sparkles where each lands.
void BuildDecorations(engine::Scene& scene, engine::ParticleSystem& burst);

}  // namespace bindery::content
