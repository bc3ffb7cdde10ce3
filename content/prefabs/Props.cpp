/*
 * Sets up the plain 3D contents of a scene in code: coloured meshes, the camera they are seen
 * through and one light. The scene helpers each create a game object and fill in its components,
 * while the two colour helpers only return values for callers to pass on.
 */
#include "content/prefabs/Props.h"

#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace bindery::content {

using namespace engine;

std::shared_ptr<Material> Paint(const Color& color) { return std::make_shared<Material>(ShaderKind::Lit, color); }

GameObject& Prop(Scene& scene, std::string name, Mesh mesh, std::shared_ptr<Material> material,
                 Ref<Transform> parent) {
    GameObject& go = scene.CreateGameObject(std::move(name), parent);
    // The mesh is moved into a new shared object for this prop, while the material pointer is
    // taken as given, so several props may wear one material.
    go.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
    go.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

Camera& MainCamera(Scene& scene, const Vector3& position, const Vector3& target, float fieldOfView,
                   const Color& background) {
    GameObject& go = scene.CreateGameObject("Main Camera");
    go.tag = "MainCamera";
    go.transform().SetPosition(position);
    // The position must be set first, since the direction to the target depends on where the
    // camera stands.
    go.transform().LookAt(target);
    Camera& camera = go.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.backgroundColor = background;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 200.0f;
    return camera;
}

void SunLight(Scene& scene, const Vector3& euler) {
    GameObject& go = scene.CreateGameObject("Directional Light");
    go.transform().SetEulerAngles(euler);
    Light& light = go.AddComponent<Light>();
    light.color = Color(1.0f, 0.97f, 0.92f, 1.0f);
    light.intensity = 0.9f;
}

Color Hex(const char* html) { return Color::ParseHtml(html).value_or(Color::magenta); }

}  // namespace bindery::content
