// The hub: a row of cosy rooms whose shelves hold the finished notebooks, swiped
// across with the hub camera; a little bunny strolling about; the decoration shop;
// and the level list that starts the next notebook.
#include "content/prefabs/Fader.h"
#include "content/prefabs/HapticCue.h"
#include "content/prefabs/HubCharacter.h"
#include "content/prefabs/HubDecor.h"
#include "content/prefabs/HubLevelList.h"
#include "content/prefabs/HubRooms.h"
#include "content/prefabs/HubShop.h"
#include "content/prefabs/PressScale.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/RatePrompt.h"
#include "content/prefabs/ResultsArt.h"
#include "content/prefabs/SettingsPanel.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiParts.h"
#include "content/scenes/Scenes.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/TextMesh.h"
#include "game/core/audio/BackgroundMusic.h"
#include "game/core/camera/CameraRemote.h"
#include "game/hub/BookBinding.h"
#include "game/hub/RoomGenerator.h"
#include "game/levels/Assets.h"
#include "game/levels/LevelDisplay.h"
#include "game/results/CoinLabel.h"

namespace bindery::content {

using namespace engine;

namespace {

// The camera's reach inside the one room it starts in; the gallery widens it by 80
// per room. Kept under half a room, so the camera is always nearest a room that exists.
constexpr int kCameraReach = 28;
constexpr float kSpareEdge = 20.0f;  // past this the spare room is moved alongside

CameraRemote& HubCamera(Scene& scene) {
    Camera& camera = MainCamera(scene, {0, 3.0f, -27.0f}, {0, -0.4f, kWallZ}, 50.0f, Hex("#EFE6F6"));
    CameraRemote& remote = camera.gameObject().AddComponent<CameraRemote>();
    remote.min = -kCameraReach;
    remote.max = kCameraReach;
    return remote;
}

void Gallery(Scene& scene, CameraRemote& remote) {
    GameObject& book = BuildBookTemplate(scene);
    Room& first = BuildRoomObject(scene, "Room A", 0, Hex("#F8DFE6"), book);
    Room& second = BuildRoomObject(scene, "Room B", 2 * kRoomHalfWidth, Hex("#DCEFE6"), book);
    GameObject& gallery = scene.CreateGameObject("Gallery");
    gallery.AddComponent<BookBinding>();
    RoomGenerator& rooms = gallery.AddComponent<RoomGenerator>();
    rooms.room1 = first;
    rooms.room2 = second;
    rooms.currentRoom = first;
    rooms.cam = remote.gameObject().GetComponent<Camera>();
    rooms.cameraRemote = remote;
    rooms.min = -kSpareEdge;
    rooms.max = kSpareEdge;
    rooms.levelTable = Assets::LoadLevelTable();
}

// The top row: the settings gear on the left (its own prefab: 132 across, 40 in from the
// corner), the wallet on the right, the day between them, all on the gear's centre line.
// The day keeps the wallet's distance from both edges, so it stays centred and narrows
// with the screen (its text shrinks to fit) instead of running under the wallet on a
// tall, narrow phone.
constexpr float kRowMiddle = -(40.0f + 66.0f);
constexpr float kEdge = 40.0f, kGap = 24.0f;
constexpr Vector2 kWalletSize{280, 110};

void Header(Scene& scene, RectTransform& canvas) {
    Image& banner = Panel("Day Banner", canvas, {0.5f, 1.0f}, {0, 0}, {0, 0}, Hex("#FFF6FA"));
    RectTransform& bannerRect = *banner.rectTransform();
    const float side = kEdge + kWalletSize.x + kGap;
    bannerRect.SetAnchors({0, 1}, {1, 1});
    bannerRect.SetPivot({0.5f, 0.5f});
    bannerRect.SetSizeDelta({-2 * side, 120});
    bannerRect.SetAnchoredPosition({0, kRowMiddle});
    Text& day = Label(bannerRect, "", 64.0f, kInk);
    day.rectTransform()->SetSizeDelta({-40, -12});  // clear of the rounded ends
    day.wrap = false;
    day.autoSize = true;
    day.fontSizeMin = 32;
    day.fontSizeMax = 64;
    auto& display = banner.gameObject().AddComponent<LevelDisplay>();
    display.onText.AddListener([label = Ref<Text>(day)](const std::string& text) {
        if (label) label->text = text;
    });

    Image& pill = Panel("Wallet", canvas, {1.0f, 1.0f}, {-kEdge, kRowMiddle + kWalletSize.y / 2}, kWalletSize,
                        Hex("#FFF1C9"));
    TextMesh& coins = Centred(scene, "Coins", Ref<Transform>(pill.rectTransform()), {0, 0},
                              {kWalletSize.x - 24, kWalletSize.y - 10})
                          .gameObject()
                          .AddComponent<TextMesh>();
    coins.fontSize = 56;
    coins.autoSize = true;  // a long balance shrinks to stay inside the pill
    coins.fontSizeMin = 28;
    coins.fontSizeMax = 56;
    coins.color = kInk;
    coins.horizontalAlignment = HorizontalAlignment::Center;
    coins.verticalAlignment = VerticalAlignment::Middle;
    coins.wrap = false;
    coins.raycastTarget = false;
    coins.spriteSet = ResultsArt::CoinSprites();
    pill.gameObject().AddComponent<CoinLabel>().coin = coins;
}

}  // namespace

void BuildRoom(Scene& scene) {
    RenderSettings::ambientLight = Color(0.78f, 0.75f, 0.8f, 1.0f);
    CameraRemote& remote = HubCamera(scene);
    SunLight(scene, {35, -25, 0});
    Gallery(scene, remote);  // before the character: the gallery takes the news of a win first

    GameObject& sparkle = scene.CreateGameObject("Decoration Burst");
    BuildDecorations(scene, HubBurst(sparkle));
    BuildCharacter(scene);

    RectTransform& canvas = MakeCanvas(scene);
    Header(scene, canvas);
    const LevelListPanel list = BuildLevelList(scene, Ref<Transform>(canvas), Assets::LoadLevelTable());
    const ShopPanel shop = BuildShop(scene, Ref<Transform>(canvas));
    list.root->transform().SetAsLastSibling();  // both panels over both buttons
    shop.root->transform().SetAsLastSibling();
    BuildSettingsPanel(scene, Ref<Transform>(canvas));
    BuildHapticCue(scene, Ref<Transform>(canvas));
    // The rate prompt: its own block, over everything but the fader.
    BuildRatePrompt(scene, canvas);
    BuildFader(scene, Ref<Transform>(canvas));  // last: drawn over everything
    AddPressFeedback(scene);
    scene.CreateGameObject("Music").AddComponent<BackgroundMusic>().audioClip = Sounds().music;
}

}  // namespace bindery::content
