#pragma once
// The settings of a particle system, grouped as content authors think of them:
// main (lifetime, speed, size, colour, gravity), emission (rate and bursts), shape
// (where particles start and which way they fly), and changes over each particle's
// life. Plain values: content sets them field by field.
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/anim/Gradient.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A value, or a uniform random pick between two (both ends included).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float min_, float max_) : min(min_), max(max_) {}
    // Draws from engine::Random only when the ends differ.
    float Pick() const;
};

struct StartColor {
    enum class Mode {
        Constant,       // min
        RandomBetween,  // a random blend of min and max
        RandomFromList, // one of palette, uniformly
    };
    Mode mode = Mode::Constant;
    Color min = Color::white;
    Color max = Color::white;
    std::vector<Color> palette;

    StartColor() = default;
    StartColor(const Color& color) : min(color), max(color) {}
    static StartColor Between(const Color& a, const Color& b);
    static StartColor FromList(std::vector<Color> colors);
    Color Pick() const;
};

enum class SimulationSpace {
    Local,  // particles move with the system's object
    World,  // particles stay where they were emitted
};

struct MainModule {
    float duration = 5.0f;  // seconds of emission per loop
    bool looping = true;
    FloatRange startLifetime = 5.0f;
    FloatRange startSpeed = 5.0f;
    FloatRange startSize = 1.0f;
    FloatRange startRotation = 0.0f;  // degrees about the view axis
    StartColor startColor;
    float gravityModifier = 0.0f;  // times 9.81 m/s² downwards, in world space
    float velocityDamping = 0.0f;  // per second: speed shrinks by e^(-damping·t)
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
};

struct Burst {
    float time = 0.0f;  // seconds into each loop
    int count = 10;
    int cycles = 1;          // how many times it repeats,
    float interval = 0.01f;  // this many seconds apart
};

struct EmissionModule {
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;
};

enum class ParticleShape {
    Cone,        // from a disc of `radius`, spreading up to `angle` from +Z
    Sphere,      // from inside a ball of `radius`, straight out
    Hemisphere,  // the +Z half of the sphere
    Box,         // from inside `boxSize`, along +Z
    Edge,        // from a line along X of length 2·radius, along +Z
};

struct ShapeModule {
    ParticleShape type = ParticleShape::Cone;
    float angle = 25.0f;  // degrees
    float radius = 1.0f;
    Vector3 boxSize = Vector3::one;
    Vector3 rotation = Vector3::zero;  // Euler degrees turning the shape in the object's space
};

struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;  // times the start colour, over life 0..1
};

struct SizeOverLifetimeModule {
    bool enabled = false;
    Curve size;  // times the start size, over life 0..1
};

struct RotationOverLifetimeModule {
    FloatRange angularVelocity = 0.0f;  // degrees per second, picked per particle
};

}  // namespace engine
