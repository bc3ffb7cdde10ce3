// The drawing half of ParticleSystem: its default material, bounds and quad batch.
#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSprites.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Built on the first call; later calls return the same object, so a change made to it shows in
// every system still using the default.
std::shared_ptr<Material> DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(ShaderKind::Particles);
        m->name = "Default Particle";
        m->mainTexture = ParticleSprites::SoftDot(32);
        return m;
    }();
    return material;
}

// Corners counter-clockwise from the bottom left, in view space (x right, y up).
constexpr Vector2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
constexpr Vector2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

ParticleSystem::ParticleSystem() { SetSharedMaterial(DefaultMaterial()); }

// World-space particles were transformed when they spawned, so they need no matrix here. Bounds
// and drawing both use this one, which keeps them in agreement.
Matrix4x4 ParticleSystem::SimulationToWorld() const {
    return main.simulationSpace == SimulationSpace::World ? Matrix4x4::identity : transform().LocalToWorldMatrix();
}

Bounds ParticleSystem::GetBounds() const {
    const auto& particles = run.particles;
    if (particles.empty()) return Bounds(transform().Position(), Vector3::zero);
    const Matrix4x4 toWorld = SimulationToWorld();
    // Starting from a real particle keeps the box from stretching to the world origin.
    Vector3 lo = toWorld.MultiplyPoint3x4(particles.front().position), hi = lo;
    for (const Particle& p : particles) {
        const Vector3 at = toWorld.MultiplyPoint3x4(p.position);
        // The quad's corners stand out from the centre by up to half its diagonal.
        const Vector3 reach = Vector3::one * (SizeOf(p) * 0.7072f);
        // A size of 2 reaches 1.4144 on each axis, just over the half diagonal of 1.4142, so the
        // box holds the quad at any rotation and from any view.
        lo = Vector3::Min(lo, at - reach);
        hi = Vector3::Max(hi, at + reach);
    }
    Bounds bounds;
    bounds.SetMinMax(lo, hi);
    return bounds;
}

// Const to callers, yet it rewrites the mutable batch. The draw call holds a pointer to that mesh,
// so the system must outlive its use, and another call replaces the contents. Without a material
// or particles, nothing is added.
void ParticleSystem::CollectDraws(std::vector<DrawCall>& out) const {
    const Material* material = sharedMaterial().get();
    if (!material || run.particles.empty()) return;

    const auto& particles = run.particles;
    std::vector<int>& order = batch.order;
    order.resize(particles.size());
    // Refilled on each call; without a main camera this spawn order is also the drawing order.
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    const Matrix4x4 model = SimulationToWorld();
    if (const Camera* camera = Camera::main()) {
        const Vector3 eye = camera->transform().Position();
        const Vector3 forward = camera->transform().Forward();
        std::vector<float>& depth = batch.depth;
        depth.resize(particles.size());
        for (size_t i = 0; i < particles.size(); ++i)
            depth[i] = Vector3::Dot(model.MultiplyPoint3x4(particles[i].position) - eye, forward);
        // Equal depths fall back to the index because std::sort is not stable, and overlapping
        // quads could otherwise swap between frames. Depths 5, 9, 5 give the order 1, 0, 2.
        std::sort(order.begin(), order.end(), [&](int a, int b) { return depth[a] != depth[b] ? depth[a] > depth[b] : a < b; });
    }

    const size_t corners = particles.size() * 4;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv, offsets;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    vertices.reserve(corners);
    uv.reserve(corners);
    offsets.reserve(corners);
    colors.reserve(corners);
    indices.reserve(particles.size() * 6);
    for (int index : order) {
        const Particle& p = particles[static_cast<size_t>(index)];
        const float size = SizeOf(p);
        const Color color = ColorOf(p);
        const float radians = p.rotation * Mathf::Deg2Rad;
        // Size is folded into the rotation, so one step scales and turns each corner. At size 2
        // and 90 degrees, c is 0 and s is 2, and the corner (-0.5, -0.5) lands at (1, -1).
        const float c = std::cos(radians) * size, s = std::sin(radians) * size;
        // Taken before the corners are added: the third quad drawn starts at 8, and its indices
        // are 8, 11, 10, 8, 10, 9.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            const Vector2 corner = kCorners[k];
            vertices.push_back(p.position);
            uv.push_back(kUv[k]);
            offsets.push_back({corner.x * c - corner.y * s, corner.x * s + corner.y * c});
            colors.push_back(color);
        }
        // Clockwise as the camera sees it: bottom left, top left, top right, then bottom right.
        for (std::uint32_t k : {0u, 3u, 2u, 0u, 2u, 1u}) indices.push_back(first + k);
    }
    Mesh& mesh = batch.mesh;
    mesh.SetVertices(std::move(vertices));
    mesh.SetUv(std::move(uv));
    mesh.SetUv2(std::move(offsets));
    mesh.SetColors(std::move(colors));
    mesh.SetTriangles(std::move(indices));

    out.push_back({&mesh, 0, material, model});
}

}  // namespace engine
