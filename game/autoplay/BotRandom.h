#pragma once
// The bot's own draws, from its own generator, so that its choices never shift the
// game's random sequence, and the same seed gives the same moves on every machine.
#include <random>

namespace bindery::autoplay {

// Uniform in [low, high].
inline float Between(std::mt19937& random, float low, float high) {
    return low + (high - low) * static_cast<float>(random() >> 8) / static_cast<float>((1u << 24) - 1u);
}

}  // namespace bindery::autoplay
