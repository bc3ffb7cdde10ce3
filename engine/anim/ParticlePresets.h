#pragma once
// Ready-made effects for content, in the game's soft pastel look. Each adds a
// ParticleSystem (and, for the success burst, a child system) to the given object and
// returns it; sizes and speeds suit a notebook about 2 units across. Systems that are
// played by game code do not play on awake.
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine::ParticlePresets {

// Pink, peach, butter, mint, sky and lilac.
std::vector<Color> Pastels();

// Confetti thrown upwards, tumbling and falling, with a child "Sparkles" system of
// twinkling stars; Play() plays both.
ParticleSystem& SuccessBurst(GameObject& object);
// A slow, endless scatter of little stars around the object (plays on awake).
ParticleSystem& SparkleTwinkles(GameObject& object);
// A narrow cone of soft paint dots along +Z; SetStartColor follows the paint.
ParticleSystem& SprayMist(GameObject& object, const Color& paint);
// A few big sprites that pop up, grow, and fade; game code calls Emit(n). Without an
// emoji picture it uses a heart.
ParticleSystem& EmojiBurst(GameObject& object, std::shared_ptr<Texture> emoji = nullptr);

}  // namespace engine::ParticlePresets
