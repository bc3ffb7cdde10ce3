/*
 * Gives a render test a world with one camera on a blue background, and puts drawable objects in
 * its view. The constructor sets up the camera; AddQuad then makes a new mesh and material for
 * each quad and passes them to Add, which builds the game object and returns its renderer for
 * further changes.
 */
#pragma once
// A small world for render tests: a camera at (0, 0, -2) looking along +Z, and helpers
// to drop quads and meshes in front of it.
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"

namespace engine::test {

class SceneFixture {
public:
    SceneFixture() {
        auto& go = world.CreateGameObject("Main Camera");
        go.tag = "MainCamera";
        go.transform().SetPosition({0, 0, -2});
        camera = &go.AddComponent<Camera>();
        camera->backgroundColor = Color::blue;
    }

    // Passing the same mesh or material to several calls makes those renderers share it.
    MeshRenderer& Add(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                      const Vector3& position = Vector3::zero) {
        auto& go = world.CreateGameObject(name);
        go.transform().SetPosition(position);
        go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        auto& renderer = go.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    MeshRenderer& AddQuad(const char* name, const Color& color, const Vector3& position = Vector3::zero,
                          ShaderKind shader = ShaderKind::Unlit, float size = 1.0f) {
        return Add(name, std::make_shared<Mesh>(MeshKit::Quad({size, size})), std::make_shared<Material>(shader, color),
                   position);
    }

    World world;
    // Not owned: it points into world, so it must not be used after the fixture is gone.
    Camera* camera = nullptr;
};

}  // namespace engine::test
