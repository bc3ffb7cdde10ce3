// Per-frame costs of the animation module: a full particle system's step and its
// quad batch, and a crowd of animators blending and cross-fading.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Builds a system that already holds count particles, so both particle benchmarks measure a full
// load from the first iteration. The world owns the component, so the returned reference is good
// only while that world lives.
ParticleSystem& FullSystem(World& world, int count) {
    ParticleSystem& ps = world.CreateGameObject("Particles").AddComponent<ParticleSystem>();
    ps.Stop(false);
    ps.main.maxParticles = count;
    ps.main.startLifetime = 1e6f;  // none die during the run
    ps.main.startSpeed = {1.0f, 3.0f};
    ps.main.startSize = {0.1f, 0.3f};
    ps.main.gravityModifier = 0.3f;
    ps.main.velocityDamping = 1.0f;
    ps.rotationOverLifetime.angularVelocity = {-90.0f, 90.0f};
    ps.shape.type = ParticleShape::Sphere;
    ps.colorOverLifetime = {true, Gradient::FadeOut()};
    ps.sizeOverLifetime = {true, Curve::Smooth({{0, 0.5f}, {0.5f, 1}, {1, 0}})};
    // Emits last, after the cap, ranges and shape are set, so the whole burst is made under them.
    ps.Emit(count);
    return ps;
}

// Each iteration steps the same system onward, so particle state carries over. At 1/60 s a step,
// the 1e6 s lifetime lasts about 60 million iterations. Seeding comes before the burst so that
// runs start from the same random sequence.
void BM_SimulateParticles(benchmark::State& state) {
    World world;
    Random::InitState(1);
    ParticleSystem& ps = FullSystem(world, static_cast<int>(state.range(0)));
    for (auto _ : state) ps.Simulate(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimulateParticles)->Arg(2000);

// Nothing is simulated here, so each iteration batches the particles just as they were emitted.
// Clearing the list keeps its capacity, which leaves vector growth out of the later iterations.
void BM_BuildParticleBatch(benchmark::State& state) {
    World world;
    Random::InitState(1);
    GameObject& eye = world.CreateGameObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    ParticleSystem& ps = FullSystem(world, static_cast<int>(state.range(0)));
    std::vector<DrawCall> calls;
    for (auto _ : state) {
        calls.clear();
        ps.CollectDraws(calls);
        benchmark::DoNotOptimize(calls.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildParticleBatch)->Arg(2000);

// A character-like rig: a looping walk on two children, an idle, and a tilt blend;
// half the animators are mid cross-fade at any time.
std::shared_ptr<AnimatorController> Rig() {
    auto walk = std::make_shared<AnimationClip>("Walk", 1.0f, true);
    // The legs swing in opposite phase while the position rises twice per cycle, at 0.25 and 0.75.
    // First and last keys match, so the loop has no jump.
    walk->Rotation("Leg L", {{0, {30, 0, 0}}, {0.5f, {-30, 0, 0}}, {1, {30, 0, 0}}})
        .Rotation("Leg R", {{0, {-30, 0, 0}}, {0.5f, {30, 0, 0}}, {1, {-30, 0, 0}}})
        .Position("", {{0, {0, 0, 0}}, {0.25f, {0, 0.1f, 0}}, {0.5f, {0, 0, 0}}, {0.75f, {0, 0.1f, 0}}, {1, {0, 0, 0}}});
    auto idle = std::make_shared<AnimationClip>("Idle", 2.0f, true);
    idle->Scale("", {{0, {1, 1, 1}}, {1, {1, 1.03f, 1}}, {2, {1, 1, 1}}});
    // A single key at time 0 makes each clip a fixed pose for the blend tree.
    auto pose = [](const char* name, Vector3 euler) {
        auto clip = std::make_shared<AnimationClip>(name);
        clip->Rotation("", {{0, euler}});
        return clip;
    };
    BlendTree2D tilt("X", "Y");
    tilt.Add({0, 0}, pose("Up", {0, 0, 0}))
        .Add({1, 0}, pose("R", {0, 0, -20}))
        .Add({-1, 0}, pose("L", {0, 0, 20}))
        .Add({0, 1}, pose("F", {20, 0, 0}))
        .Add({0, -1}, pose("B", {-20, 0, 0}));
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Walk").AddFloat("X").AddFloat("Y");
    c->AddState("Idle", idle);
    c->AddState("Walking", walk);
    // No transition enters or leaves this state: animators get here through Play, and flipping
    // Walk does not move them out.
    c->AddBlendState("Tilt", tilt);
    // At 60 frames a second, 0.25 s is 15 frames, the same as the interval between the benchmark's
    // Walk changes.
    c->AddTransition("Idle", "Walking").IfTrue("Walk").Duration(0.25f);
    c->AddTransition("Walking", "Idle").IfFalse("Walk").Duration(0.25f);
    return c;
}

// The child names must match the clip's "Leg L" and "Leg R". One controller serves the whole
// crowd, and every third animator, 33 of 100, holds a tilt at (0.4, -0.3), between the Up, R and B
// poses.
void BM_EvaluateAnimators(benchmark::State& state) {
    World world;
    const auto controller = Rig();
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& go = world.CreateGameObject("Character");
        world.CreateGameObject("Leg L", go.transform());
        world.CreateGameObject("Leg R", go.transform());
        Animator& animator = go.AddComponent<Animator>(controller);
        if (i % 3 == 2) {
            animator.Play("Tilt");
            animator.SetFloat("X", 0.4f);
            animator.SetFloat("Y", -0.3f);
        }
        animators.push_back(&animator);
    }
    // Frame 15 sets Walk on odd indices, 30 clears it on even ones, 45 clears the odd and 60 sets
    // the even, so each half flips every 30 frames.
    int frame = 0;
    for (auto _ : state) {
        // Every 15 frames a different half of the crowd starts or stops walking.
        if (++frame % 15 == 0)
            for (size_t i = frame / 15 % 2; i < animators.size(); i += 2) animators[i]->SetBool("Walk", frame / 15 % 4 < 2);
        for (Animator* animator : animators) animator->Evaluate(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EvaluateAnimators)->Arg(100);

}  // namespace
