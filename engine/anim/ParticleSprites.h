#pragma once
// Particle pictures drawn in code: white shapes with soft edges that the particles'
// colours tint, square textures of size x size pixels. Each shape and size is drawn
// once a run and shared by every caller after that (every scene load asks again), so
// nobody may write into one. Main thread only.
#include <memory>

#include "engine/render/Texture.h"

namespace engine::ParticleSprites {

std::shared_ptr<Texture> SoftDot(int size = 64);   // a round dot fading to its rim
std::shared_ptr<Texture> Sparkle(int size = 64);   // a four-pointed star with a glow
std::shared_ptr<Texture> Heart(int size = 64);
std::shared_ptr<Texture> Confetti(int size = 32);  // a rounded paper strip

}  // namespace engine::ParticleSprites
