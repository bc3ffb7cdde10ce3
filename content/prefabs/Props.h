#pragma once
// Small helpers for scene builders: a lit prop from a procedural mesh, the scene's
// camera and its light.
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace bindery::content {

// A soft, slightly matte material of one colour.
std::shared_ptr<engine::Material> Paint(const engine::Color& color);

engine::GameObject& Prop(engine::Scene& scene, std::string name, engine::Mesh mesh,
                         std::shared_ptr<engine::Material> material, engine::Ref<engine::Transform> parent = {});

// The main camera at position, looking at target.
engine::Camera& MainCamera(engine::Scene& scene, const engine::Vector3& position, const engine::Vector3& target,
                           float fieldOfView, const engine::Color& background);

// A warm key light from the upper left.
void SunLight(engine::Scene& scene, const engine::Vector3& euler);

// Hex colour for authored palettes ("#F6C1D1"); magenta when mistyped so it shows.
engine::Color Hex(const char* html);

}  // namespace bindery::content
