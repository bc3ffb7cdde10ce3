/*
 * Builds ready-made particle systems by adding a component to the given object, filling its
 * modules field by field and giving it a material made by Look. Settle comes last in each preset,
 * because adding the component may already have started it before playOnAwake was set to false.
 * The colour fades are white and multiply the start colour, so they change only alpha and leave
 * the chosen tint alone.
 */
#include "engine/anim/ParticlePresets.h"

#include "engine/anim/ParticleSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"

namespace engine::ParticlePresets {

namespace {

const Vector3 kUp{-90.0f, 0.0f, 0.0f};  // turns a shape's +Z to point up

// Each call makes a new material, so changing one effect's blend or name leaves the others alone,
// while the texture inside may be shared.
std::shared_ptr<Material> Look(std::shared_ptr<Texture> texture, BlendMode blend, const char* name) {
    auto material = std::make_shared<Material>(ShaderKind::Particles);
    material->name = name;
    material->mainTexture = std::move(texture);
    material->blend = blend;
    return material;
}

// Star colours that still read on the game's pale backgrounds (white would vanish).
std::vector<Color> Glints() {
    return {Color(1.0f, 0.84f, 0.4f), Color(1.0f, 0.62f, 0.8f), Color(0.6f, 0.8f, 1.0f)};
}

// Full colour for most of the life, gone by the end.
Gradient FadeAtEnd(float from) {
    // With from at 0.75, a particle living 2 s stays opaque for 1.5 s and fades over the last 0.5
    // s.
    return Gradient({{0.0f, Color::white}, {from, Color::white}, {1.0f, Color(1, 1, 1, 0)}});
}

// A system woken at once (outside a scene build) has already started playing on awake.
ParticleSystem& Settle(ParticleSystem& system) {
    if (!system.main.playOnAwake) system.Stop(false, true);
    return system;
}

}  // namespace

std::vector<Color> Pastels() {
    return {Color(1.00f, 0.71f, 0.80f), Color(1.00f, 0.80f, 0.67f), Color(1.00f, 0.94f, 0.64f),
            Color(0.70f, 0.93f, 0.80f), Color(0.67f, 0.84f, 1.00f), Color(0.82f, 0.74f, 1.00f)};
}

ParticleSystem& SuccessBurst(GameObject& object) {
    ParticleSystem& confetti = object.AddComponent<ParticleSystem>();
    confetti.main.duration = 1.0f;
    confetti.main.looping = false;
    confetti.main.playOnAwake = false;
    confetti.main.startLifetime = {1.6f, 2.4f};
    confetti.main.startSpeed = {4.0f, 7.5f};
    confetti.main.startSize = {0.12f, 0.22f};
    confetti.main.startRotation = {0.0f, 360.0f};
    confetti.main.startColor = StartColor::FromList(Pastels());
    confetti.main.gravityModifier = 0.6f;
    // Damping takes the launch speed down to e^(-1.5), about 22%, after one second, so the pieces
    // shoot out fast and then drift down under the reduced gravity.
    confetti.main.velocityDamping = 1.5f;
    confetti.main.simulationSpace = SimulationSpace::World;
    confetti.emission.rateOverTime = 0.0f;
    // With the steady rate at zero, this burst is the only source: 45 pieces at the start, once,
    // as cycles stays at 1.
    confetti.emission.bursts = {{0.0f, 45}};
    confetti.shape.type = ParticleShape::Cone;
    confetti.shape.angle = 40.0f;
    confetti.shape.radius = 0.3f;
    confetti.shape.rotation = kUp;
    confetti.rotationOverLifetime.angularVelocity = {-360.0f, 360.0f};
    confetti.colorOverLifetime = {true, FadeAtEnd(0.75f)};
    confetti.SetSharedMaterial(Look(ParticleSprites::Confetti(), BlendMode::Alpha, "Confetti"));
    Settle(confetti);

    // The stars need their own system because they differ in shape, motion and material. Parenting
    // it to the object makes it follow the object's transform.
    GameObject& child = object.GetScene().CreateGameObject("Sparkles", object.transform());
    ParticleSystem& sparkles = child.AddComponent<ParticleSystem>();
    sparkles.main.duration = 1.0f;
    sparkles.main.looping = false;
    sparkles.main.playOnAwake = false;
    sparkles.main.startLifetime = {0.6f, 1.2f};
    sparkles.main.startSpeed = {1.5f, 4.0f};
    sparkles.main.startSize = {0.25f, 0.5f};
    sparkles.main.startRotation = {0.0f, 45.0f};
    sparkles.main.startColor = StartColor::FromList(Glints());
    // No gravity is set here, so the stars fly out, slow to about 8% of their speed after a second
    // and hang where they are.
    sparkles.main.velocityDamping = 2.5f;
    sparkles.main.simulationSpace = SimulationSpace::World;
    sparkles.emission.rateOverTime = 0.0f;
    // The second burst comes 0.15 s after the first, for 26 stars in all.
    sparkles.emission.bursts = {{0.0f, 18}, {0.15f, 8}};
    sparkles.shape.type = ParticleShape::Sphere;
    sparkles.shape.radius = 0.4f;
    sparkles.rotationOverLifetime.angularVelocity = {-90.0f, 90.0f};
    // A star starts at 0.3 of its size, is full at a fifth of its life and shrinks to nothing, so
    // a 1 s star peaks at 0.2 s.
    sparkles.sizeOverLifetime = {true, Curve::Smooth({{0.0f, 0.3f}, {0.2f, 1.0f}, {1.0f, 0.0f}})};
    sparkles.colorOverLifetime = {true, FadeAtEnd(0.6f)};
    sparkles.SetSharedMaterial(Look(ParticleSprites::Sparkle(), BlendMode::Alpha, "Sparkle"));
    Settle(sparkles);
    // Callers get the parent system; the sparkles are reached through the child object.
    return confetti;
}

ParticleSystem& SparkleTwinkles(GameObject& object) {
    ParticleSystem& ps = object.AddComponent<ParticleSystem>();
    ps.main.startLifetime = {0.8f, 1.4f};
    ps.main.startSpeed = {0.0f, 0.15f};
    ps.main.startSize = {0.08f, 0.22f};
    ps.main.startRotation = {0.0f, 45.0f};
    ps.main.startColor = StartColor::Between(Color(1.0f, 0.85f, 0.45f), Color(1.0f, 0.97f, 0.8f));
    // Lives average 1.1 s, so about 6 or 7 stars are visible at a time. Duration and looping keep
    // their defaults, which makes the emission endless.
    ps.emission.rateOverTime = 6.0f;
    ps.shape.type = ParticleShape::Sphere;
    ps.shape.radius = 0.6f;
    // Size starts and ends at zero, so stars swell and shrink without popping in or out, and no
    // colour fade is needed.
    ps.sizeOverLifetime = {true, Curve::Smooth({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}})};
    ps.SetSharedMaterial(Look(ParticleSprites::Sparkle(), BlendMode::Alpha, "Twinkle"));
    return Settle(ps);
}

ParticleSystem& SprayMist(GameObject& object, const Color& paint) {
    ParticleSystem& ps = object.AddComponent<ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.startLifetime = {0.25f, 0.45f};
    ps.main.startSpeed = {3.0f, 5.0f};
    ps.main.startSize = {0.06f, 0.14f};
    ps.main.startRotation = {0.0f, 360.0f};
    // Damping keeps the mist short: a dot at 5 units per second living 0.45 s travels about 1.2
    // units instead of 2.25.
    ps.main.velocityDamping = 3.0f;
    ps.main.simulationSpace = SimulationSpace::World;
    ps.main.maxParticles = 300;
    ps.SetStartColor(paint);
    // At 80 a second and at most 0.45 s of life, about 36 dots are alive at once, well below the
    // limit of 300.
    ps.emission.rateOverTime = 80.0f;
    ps.shape.type = ParticleShape::Cone;
    ps.shape.angle = 12.0f;
    ps.shape.radius = 0.02f;
    // Dots grow to 2.5 times their first size while their alpha falls, so the spray seems to
    // spread and thin out.
    ps.sizeOverLifetime = {true, Curve::Linear({{0.0f, 0.6f}, {1.0f, 1.5f}})};
    ps.colorOverLifetime = {true, Gradient({{0.0f, Color(1, 1, 1, 0.85f)}, {1.0f, Color(1, 1, 1, 0)}})};
    ps.SetSharedMaterial(Look(ParticleSprites::SoftDot(), BlendMode::Alpha, "Spray Mist"));
    return Settle(ps);
}

ParticleSystem& EmojiBurst(GameObject& object, std::shared_ptr<Texture> emoji) {
    ParticleSystem& ps = object.AddComponent<ParticleSystem>();
    ps.main.duration = 0.5f;
    ps.main.looping = false;
    ps.main.playOnAwake = false;
    ps.main.startLifetime = {0.9f, 1.2f};
    ps.main.startSpeed = {1.2f, 2.0f};
    ps.main.startSize = {0.35f, 0.5f};
    ps.main.startRotation = {-15.0f, 15.0f};
    ps.main.velocityDamping = 1.5f;
    ps.main.gravityModifier = -0.05f;  // drifts up a little as it fades
    // No rate and no bursts means that playing the system shows nothing by itself; the sprites
    // come from explicit Emit calls.
    ps.emission.rateOverTime = 0.0f;
    ps.shape.type = ParticleShape::Cone;
    ps.shape.angle = 35.0f;
    ps.shape.radius = 0.1f;
    ps.shape.rotation = kUp;
    ps.rotationOverLifetime.angularVelocity = {-30.0f, 30.0f};
    // The size overshoots to 1.15 at 15% of life and settles to 1.0 at 30%, which gives the pop.
    ps.sizeOverLifetime = {true, Curve::Smooth({{0.0f, 0.2f}, {0.15f, 1.15f}, {0.3f, 1.0f}, {1.0f, 0.9f}})};
    ps.colorOverLifetime = {true, FadeAtEnd(0.7f)};
    // The heart is drawn in white, so it needs a pink start colour; a supplied picture keeps the
    // default white and shows its own colours. This must run before emoji is moved into the
    // material below.
    if (!emoji) {
        emoji = ParticleSprites::Heart();
        ps.SetStartColor(Color(1.0f, 0.55f, 0.7f));
    }
    ps.SetSharedMaterial(Look(std::move(emoji), BlendMode::Alpha, "Emoji"));
    return Settle(ps);
}

}  // namespace engine::ParticlePresets
