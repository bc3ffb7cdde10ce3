#pragma once
// Where a new particle starts and which way it flies, in the system's local space.
#include "engine/anim/ParticleModules.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ShapePoint {
    Vector3 position;
    Vector3 direction;  // unit length
};

// Draws from engine::Random in a fixed order per shape.
ShapePoint SampleShape(const ShapeModule& shape);

}  // namespace engine
