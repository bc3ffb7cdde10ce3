/*
 * Runs the particles' life on the CPU: birth, motion and death. LateUpdate passes the frame's
 * delta to Simulate, which ages, removes and moves the living particles, then hands the stretch of
 * playback time just covered to EmitOverWindow, where rate and bursts become Spawn calls. Play and
 * Stop change only the state in run, so emission follows at the next Simulate, whereas Emit spawns
 * at once. Spawn alone adds particles, so the cap on their number is kept there.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleShapeSampler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// Rounding in the per-frame sums must not lose a particle that is due: 60 frames
// of 1/60 s at 10 per second make 10.
constexpr double kEmissionSlack = 1e-4;

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->PlayOne();
}

void ParticleSystem::PlayOne() {
    // A one-shot system past its duration is still playing but no longer emitting, so it restarts
    // here while its old particles live on.
    if (IsEmitting()) return;
    run.playing = true;
    run.time = 0.0f;
    run.pendingEmission = 0.0;
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->run.playing = false;
        system->run.time = 0.0f;
        system->run.pendingEmission = 0.0;
        if (clear) system->run.particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->run.particles.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main.playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    run.playing = false;
    run.time = 0.0f;
    run.particles.clear();
}

void ParticleSystem::LateUpdate() { Simulate(engine::Time::deltaTime); }

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (!colorOverLifetime.enabled) return particle.startColor;
    return particle.startColor * colorOverLifetime.color.Evaluate(particle.NormalizedAge());
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    if (!sizeOverLifetime.enabled) return particle.startSize;
    return particle.startSize * sizeOverLifetime.size.Evaluate(particle.NormalizedAge());
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (main.simulationSpace == SimulationSpace::World) return particle.position;
    return transform().TransformPoint(particle.position);
}

void ParticleSystem::Spawn(int count) {
    // With a cap of 100 and 95 alive, a request for 10 adds 5. A cap lowered below the living
    // count gives a negative number, and nothing is added.
    count = std::min(count, main.maxParticles - ParticleCount());
    if (count <= 0) return;
    const bool world = main.simulationSpace == SimulationSpace::World;
    const Transform& t = transform();
    for (int i = 0; i < count; ++i) {
        const ShapePoint point = SampleShape(shape);
        Particle p;
        p.lifetime = main.startLifetime.Pick();
        const float speed = main.startSpeed.Pick();
        p.startSize = main.startSize.Pick();
        p.rotation = main.startRotation.Pick();
        p.angularVelocity = rotationOverLifetime.angularVelocity.Pick();
        p.startColor = main.startColor.Pick();
        p.position = world ? t.TransformPoint(point.position) : point.position;
        p.velocity = (world ? t.TransformDirection(point.direction) : point.direction) * speed;
        run.particles.push_back(p);
    }
}

void ParticleSystem::EmitOverWindow(float from, float to) {
    run.pendingEmission += static_cast<double>(emission.rateOverTime) * (to - from);
    const int due = static_cast<int>(std::floor(run.pendingEmission + kEmissionSlack));
    // Particles that Spawn refuses at the cap are not owed later.
    run.pendingEmission -= due;
    Spawn(due);
    for (const Burst& burst : emission.bursts)
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            const float at = burst.time + cycle * burst.interval;
            // Half-open, so a burst on the border of two windows fires once: at 0.5 it is skipped
            // by 0.48 to 0.5 and taken by 0.5 to 0.52.
            if (from <= at && at < to) Spawn(burst.count);
        }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f) return;
    // Move what is alive first, so that particles born this step start at age 0.
    Vector3 gravity = Vector3::down * (kGravity * main.gravityModifier);
    // Local particles move in the object's own axes, so a tilted emitter needs world down
    // expressed in them.
    if (main.simulationSpace == SimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    // Exponential, so the slowdown does not depend on the frame rate: at a damping of 2, two steps
    // of 0.1 s and one of 0.2 s both leave about 67% of the speed.
    const float damping = main.velocityDamping > 0.0f ? std::exp(-main.velocityDamping * dt) : 1.0f;
    auto& alive = run.particles;
    alive.erase(std::remove_if(alive.begin(), alive.end(),
                               [dt](Particle& p) {
                                   p.age += dt;
                                   return p.age >= p.lifetime;
                               }),
                alive.end());
    for (Particle& p : alive) {
        p.velocity = (p.velocity + gravity * dt) * damping;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }

    if (!run.playing) return;
    // The floor keeps the loop below finite when the duration is zero.
    const float duration = std::max(main.duration, 1e-3f);
    float from = run.time;
    float to = run.time + dt;
    if (main.looping) {
        // Each pass closes one loop, so a long step skips no burst: duration 1, time 0.9 and dt
        // 2.3 give 0.9 to 1, 0 to 1 twice, then 0 to 0.2.
        while (to >= duration) {
            EmitOverWindow(from, duration);
            from = 0.0f;
            to -= duration;
        }
        EmitOverWindow(from, to);
    } else if (from < duration) {
        EmitOverWindow(from, std::min(to, duration));
    }
    run.time = to;
    if (!main.looping && run.time >= duration && alive.empty()) run.playing = false;
}

}  // namespace engine
