#pragma once
// The game's one random generator. Every random draw goes through it, so a run seeded
// with InitState repeats exactly. Not thread-safe: draw on the main thread only.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::Random {

// Restarts the sequence; the same seed gives the same draws on every machine.
void InitState(std::uint32_t seed);

// Uniform in [min, max], both ends included (order of the ends does not matter).
float Range(float min, float max);
// Uniform in [min, max); min when max <= min.
int Range(int min, int max);
// Uniform in [0, 1], both ends included.
float Value();

Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Vector2 InsideUnitCircle();
Quaternion RotationUniform();

}  // namespace engine::Random
