// The hub: a cosy room whose shelves hold the finished notebooks.
#include "content/prefabs/PressScale.h"
#include "content/prefabs/Fader.h"
#include "content/prefabs/HapticCue.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/RatePrompt.h"
#include "content/prefabs/SettingsPanel.h"
#include "content/prefabs/Sounds.h"
#include "game/core/audio/BackgroundMusic.h"
#include "game/core/camera/CameraRemote.h"
#include "content/prefabs/UiKit.h"
#include "game/levels/Assets.h"
#include "game/levels/LevelDisplay.h"
#include "game/levels/LevelManager.h"
#include "content/scenes/Scenes.h"
#include "engine/render/MeshKit.h"
#include "engine/render/RenderSettings.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr int kRoomPan = 3;  // the hub camera's x reaches this far either way

void Room(Scene& scene) {
    GameObject& floor = Prop(scene, "Floor", MeshKit::Box({12, 0.2f, 8}), Paint(Hex("#EBD9C6")));
    floor.transform().SetPosition({0, -0.1f, 0});
    GameObject& wall = Prop(scene, "Back Wall", MeshKit::Box({12, 7, 0.2f}), Paint(Hex("#D8E6F3")));
    wall.transform().SetPosition({0, 3.5f, 4});
    GameObject& rug = Prop(scene, "Rug", MeshKit::Cylinder(1.8f, 0.03f, 40), Paint(Hex("#F6C9D6")));
    rug.transform().SetPosition({0, 0.02f, 0.5f});
}

void Shelves(Scene& scene) {
    const char* bookColors[] = {"#F7B7C4", "#B5D8F2", "#C9E8B9", "#FFE2A6", "#D9C8F0", "#FFCDB2", "#AEE3DA"};
    for (int row = 0; row < 2; ++row) {
        float y = 1.6f + row * 1.6f;
        GameObject& board = Prop(scene, "Shelf", MeshKit::RoundedBox({5.2f, 0.12f, 0.8f}, 0.03f, 2),
                                 Paint(Hex("#D6B08C")));
        board.transform().SetPosition({0, y, 3.5f});
        for (int i = 0; i < 7; ++i) {
            float h = 0.85f + 0.08f * ((i * 5 + row * 3) % 3);
            GameObject& book = Prop(scene, "Book", MeshKit::RoundedBox({0.32f, h, 0.62f}, 0.03f, 2),
                                    Paint(Hex(bookColors[(i + row * 3) % 7])));
            book.transform().SetPosition({-2.1f + i * 0.7f, y + 0.06f + h / 2, 3.45f});
        }
    }
}

// Until the shelf-side level list arrives, the levels are buttons two to a row.
void LevelButtons(RectTransform& canvas) {
    auto table = Assets::LoadLevelTable();
    if (!table) return;
    const Color colors[] = {Hex("#FBD3DF"), Hex("#CFE6F7"), Hex("#D8F0CF"), Hex("#FFEBC2")};
    int index = 0;
    for (const auto& level : table->levels) {
        const std::string name = kLevelButtonPrefix + std::to_string(index + 1);
        std::string label = name + (level->IsDone() ? std::string(" \u00B7 ") + kDoneMark : "");
        const float x = index % 2 == 0 ? -215.0f : 215.0f;
        const float y = -340.0f - (index / 2) * 150.0f;
        MakeButton(name, canvas, {0.5f, 1.0f}, {x, y}, {410, 120}, label,
                   colors[(index / 2 + index % 2) % 4], [level] {
                       LevelManager* manager = LevelManager::Instance();
                       if (!manager) return;
                       manager->currentLevel = level;
                       manager->Load();
                   });
        ++index;
    }
}

void Header(RectTransform& canvas) {
    Image& banner = Panel("Banner", canvas, {0.5f, 1.0f}, {40, -80}, {640, 170}, Hex("#FFF6FA"));
    Text& day = Label(*banner.rectTransform(), "", 72.0f, kInk);
    auto& display = banner.gameObject().AddComponent<LevelDisplay>();
    display.onText.AddListener([label = Ref<Text>(day)](const std::string& text) {
        if (label) label->text = text;
    });
}

}  // namespace

void BuildRoom(Scene& scene) {
    RenderSettings::ambientLight = Color(0.55f, 0.55f, 0.62f, 1.0f);
    Camera& camera = MainCamera(scene, {0, 3.0f, -5.5f}, {0, 2.0f, 2.5f}, 50.0f, Hex("#EFE6F6"));
    // A swipe pans along the room, from wall to wall (the floor is 12 wide).
    CameraRemote& remote = camera.gameObject().AddComponent<CameraRemote>();
    remote.min = -kRoomPan;
    remote.max = kRoomPan;
    SunLight(scene, {40, -30, 0});
    Room(scene);
    Shelves(scene);
    RectTransform& canvas = MakeCanvas(scene);
    Header(canvas);
    LevelButtons(canvas);
    BuildSettingsPanel(scene, Ref<Transform>(canvas));
    BuildHapticCue(scene, Ref<Transform>(canvas));
    // The rate prompt: its own block, over everything but the fader.
    BuildRatePrompt(scene, canvas);
    BuildFader(scene, Ref<Transform>(canvas));  // last: drawn over everything
    AddPressFeedback(scene);
    scene.CreateGameObject("Music").AddComponent<BackgroundMusic>().audioClip = Sounds().music;
}

}  // namespace bindery::content
