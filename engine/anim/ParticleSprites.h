#pragma once
// Particle pictures drawn in code: white shapes with soft edges that the particles'
// colours tint. Each call makes a new square texture of size x size pixels.
#include <memory>

#include "engine/render/Texture.h"

namespace engine::ParticleSprites {

std::shared_ptr<Texture> SoftDot(int size = 64);   // a round dot fading to its rim
std::shared_ptr<Texture> Sparkle(int size = 64);   // a four-pointed star with a glow
std::shared_ptr<Texture> Heart(int size = 64);
std::shared_ptr<Texture> Confetti(int size = 32);  // a rounded paper strip

}  // namespace engine::ParticleSprites
