#pragma once
// CPU-simulated billboard particles. The system simulates in LateUpdate (after the
// frame's movement, so world-space particles start where the emitter ended up). It is
// its own renderer: one batch of camera-facing quads per system, with its material
// (ShaderKind::Particles; texture and blend mode from there, a soft white dot unless
// content sets one), drawn after opaque geometry and sorted back to front as seen by
// the main camera.
//
// Every random draw goes through engine::Random, so a seeded run repeats exactly.
//
// Playing: Play starts emission (a system already emitting goes on untouched); a
// non-looping system stops emitting after main.duration and stops playing once its
// last particle has died. Particles live on after Stop unless it clears them, and
// Emit adds particles whether or not the system is playing.
#include <memory>
#include <vector>

#include "engine/anim/ParticleModules.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Particle {
    Vector3 position;  // in the simulation space (the object's local space, or world)
    Vector3 velocity;
    Color startColor;
    float startSize = 1.0f;
    float rotation = 0.0f;         // degrees
    float angularVelocity = 0.0f;  // degrees per second
    float age = 0.0f;
    float lifetime = 1.0f;

    float NormalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Behaviour<ParticleSystem, Renderer> {
public:
    // Starts with the shared default material: soft white dots, alpha-blended.
    ParticleSystem();

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;

    // "Children" are the systems on this object's active descendants.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Adds count particles now, as many as maxParticles leaves room for.
    void Emit(int count);
    // New particles take this colour; those alive keep theirs.
    void SetStartColor(const Color& color) { main.startColor = StartColor(color); }

    bool IsPlaying() const { return run.playing; }
    bool IsEmitting() const { return run.playing && (main.looping || run.time < main.duration); }
    bool IsAlive() const { return run.playing || !run.particles.empty(); }
    int ParticleCount() const { return static_cast<int>(run.particles.size()); }
    // Seconds into the current loop.
    float PlaybackTime() const { return run.time; }
    const std::vector<Particle>& Particles() const { return run.particles; }

    // The particle's colour and size at its age.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    // A particle position in world space.
    Vector3 WorldPosition(const Particle& particle) const;

    // One step of dt seconds: ages and moves the particles, then emits. LateUpdate
    // calls it with the frame's time; tests and benchmarks may call it directly.
    void Simulate(float dt);

    // --- drawing ---------------------------------------------------------------
    // Around the particles' centres (a point at the object when there are none).
    Bounds GetBounds() const override;
    // Rebuilds the batch: four corners per particle at its centre, pushed out in view
    // space by uv2, furthest from the main camera first.
    void CollectDraws(std::vector<DrawCall>& out) const override;
    const Mesh& Batch() const { return batch.mesh; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void PlayOne();
    void EmitOverWindow(float from, float to);
    void Spawn(int count);
    Matrix4x4 SimulationToWorld() const;

    // What the system is doing now. A copied system (a clone) starts stopped and empty.
    struct Run {
        std::vector<Particle> particles;
        bool playing = false;
        float time = 0.0f;
        double pendingEmission = 0.0;  // the part of a particle the rate has built up

        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
    };
    Run run;

    // The quads of the last CollectDraws; a copied system builds its own.
    struct QuadBatch {
        Mesh mesh;
        std::vector<int> order;    // particle indices, back to front
        std::vector<float> depth;  // per particle, along the camera's view

        QuadBatch() = default;
        QuadBatch(const QuadBatch&) {}
        QuadBatch& operator=(const QuadBatch&) = delete;
    };
    mutable QuadBatch batch;
};

}  // namespace engine
