// One level play: the notebook on a desk, seen from above the player's shoulders.
#include "content/prefabs/Fader.h"
#include "content/prefabs/HapticCue.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "game/core/audio/BackgroundMusic.h"
#include "game/core/camera/CameraControl.h"
#include "game/core/camera/CameraPreset.h"
#include "content/scenes/Scenes.h"
#include "engine/render/MeshKit.h"
#include "engine/render/RenderSettings.h"

namespace bindery::content {

using namespace engine;

namespace {

void Desk(Scene& scene) {
    GameObject& desk = Prop(scene, "Desk", MeshKit::RoundedBox({6.0f, 0.3f, 5.0f}, 0.08f, 4), Paint(Hex("#E9D3B8")));
    desk.transform().SetPosition({0, -0.15f, 0.4f});
    GameObject& mat = Prop(scene, "Cutting Mat", MeshKit::RoundedBox({2.6f, 0.02f, 3.0f}, 0.01f, 2),
                           Paint(Hex("#B9DCCB")));
    mat.transform().SetPosition({0, 0.01f, 0.1f});

    GameObject& mug = Prop(scene, "Mug", MeshKit::Cylinder(0.28f, 0.6f, 28), Paint(Hex("#F7C6D0")));
    mug.transform().SetPosition({-0.95f, 0.3f, 2.25f});
    auto pencilColors = {"#FFD98E", "#A9C8F0", "#F4A7B9"};
    int i = 0;
    for (const char* c : pencilColors) {
        GameObject& pencil = Prop(scene, "Pencil", MeshKit::Cylinder(0.035f, 0.9f, 8), Paint(Hex(c)));
        pencil.transform().SetPosition({-1.0f + 0.08f * i, 0.75f, 2.25f + 0.05f * (i - 1)});
        pencil.transform().SetEulerAngles({8.0f * (i - 1), 0, 10.0f - 10.0f * i});
        ++i;
    }
    GameObject& plant = Prop(scene, "Plant Pot", MeshKit::Cylinder(0.3f, 0.45f, 24), Paint(Hex("#F1B89A")));
    plant.transform().SetPosition({1.0f, 0.22f, 2.4f});
    GameObject& leaves = Prop(scene, "Leaves", MeshKit::Sphere(0.42f), Paint(Hex("#9FD3A8")));
    leaves.transform().SetPosition({1.0f, 0.75f, 2.4f});
}

GameObject& Notebook(Scene& scene) {
    GameObject& book = scene.CreateGameObject("Notebook");
    Prop(scene, "Pages", MeshKit::RoundedBox({1.36f, 0.1f, 1.96f}, 0.02f, 2), Paint(Hex("#FFFDF7")),
         Ref<Transform>(book.transform()));
    GameObject& cover = Prop(scene, "Cover", MeshKit::RoundedBox({1.4f, 0.04f, 2.0f}, 0.015f, 3),
                             Paint(Color::white), Ref<Transform>(book.transform()));
    cover.transform().SetLocalPosition({0, 0.07f, 0});
    return book;
}

// The rig moves between the authored presets; the camera under it looks at the book.
void CameraRig(Scene& scene, GameObject& notebook) {
    auto entry = CameraPresets::Load("Camera Presets/Entry");
    GameObject& rig = scene.CreateGameObject("Camera Rig");
    Camera& camera = MainCamera(scene, entry ? entry->pos : Vector3(0, 4.6f, -2.9f), notebook.transform().Position(),
                                entry ? entry->fov : 42.0f, Hex("#F3E8F4"));
    camera.transform().SetParent(Ref<Transform>(rig.transform()));
    CameraControl& control = rig.AddComponent<CameraControl>();
    control.cam = Ref<Camera>(camera);
    control.target = Ref<Transform>(notebook.transform());
    control.isFollow = true;
}

}  // namespace

void BuildGameplay(Scene& scene) {
    RenderSettings::ambientLight = Color(0.55f, 0.53f, 0.6f, 1.0f);
    SunLight(scene, {55, -25, 0});
    Desk(scene);
    CameraRig(scene, Notebook(scene));
    RectTransform& canvas = MakeCanvas(scene);
    BuildHapticCue(scene, Ref<Transform>(canvas));
    BuildFader(scene, Ref<Transform>(canvas));
    scene.CreateGameObject("Music").AddComponent<BackgroundMusic>().audioClip = Sounds().music;
}

}  // namespace bindery::content
