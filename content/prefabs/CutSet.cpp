#include "content/prefabs/CutSet.h"

#include <string>
#include <vector>

#include "content/prefabs/HudArt.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/ThumbnailStrip.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/UiSprites.h"
#include "engine/anim/ParticleSprites.h"
#include "engine/geometry/Sliceable.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RawImage.h"
#include "game/core/audio/SoundButton.h"
#include "game/levels/Assets.h"
#include "game/levels/LevelManager.h"
#include "game/play/LoadSprite.h"
#include "game/tools/pages/ItemClip.h"

namespace bindery::content {

using namespace engine;

namespace {

// The sheets before trimming, and how much each of the four cuts takes off.
constexpr float kSheetWidth = 1.2f, kSheetDepth = 1.6f, kSheetThickness = 0.008f;
constexpr float kTrim = 0.1f;
constexpr int kSheets = 5;
constexpr float kSpaceY = 0.012f;
constexpr float kPaperY = 0.12f;  // the holder's height: the stack lies on the machine's bed
// The blade's line, in the set's frame; the set stands so that the trimmed stack is
// centred where the notebook will lie.
const Vector3 kSetPosition{-0.5f, 0.0f, 0.0f};
const Vector3 kBladeAt{0.0f, kPaperY, 0.0f};

// Each pose puts one untrimmed edge kTrim past the blade (+X of it is kept).
std::vector<Paper::Direction> Directions() {
    const float hw = kSheetWidth * 0.5f - kTrim, hd = kSheetDepth * 0.5f - kTrim;
    return {{0.0f, {hw, kPaperY, 0.0f}}, {90.0f, {hd, kPaperY, 0.0f}}, {180.0f, {hw, kPaperY, 0.0f}},
            {270.0f, {hd, kPaperY, 0.0f}}};
}

std::shared_ptr<Material> Glass(const Color& color) {
    auto material = std::make_shared<Material>(ShaderKind::UnlitTransparent, color);
    material->doubleSided = true;
    return material;
}

GameObject& Machine(Scene& scene, GameObject& root) {
    GameObject& machine = scene.CreateGameObject("Cutting Machine", Ref<Transform>(root.transform()));
    machine.transform().SetLocalPosition({0.55f, 0.0f, 0.0f});
    Prop(scene, "Base", MeshKit::RoundedBox({2.9f, 0.1f, 2.5f}, 0.04f, 3), Paint(Hex("#BFE3D5")), Ref<Transform>(machine.transform()))
        .transform()
        .SetLocalPosition({0, 0.05f, 0});
    Prop(scene, "Bed", MeshKit::RoundedBox({2.1f, 0.015f, 2.1f}, 0.005f, 2), Paint(Hex("#D5E2F3")),
         Ref<Transform>(machine.transform()))
        .transform()
        .SetLocalPosition({0.05f, 0.105f, 0});
    // Measuring marks along the bed's front edge.
    for (int i = 0; i < 11; ++i) {
        GameObject& mark = Prop(scene, "Mark", MeshKit::Box({0.012f, 0.004f, i % 5 == 0 ? 0.12f : 0.07f}),
                                Paint(Hex("#9AA7C7")), Ref<Transform>(machine.transform()));
        mark.transform().SetLocalPosition({-0.95f + 0.2f * float(i), 0.114f, -1.1f});
    }
    // The rail the cutter head runs on, at the blade's line, on two posts.
    for (float z : {-1.15f, 1.15f})
        Prop(scene, "Post", MeshKit::Cylinder(0.05f, 0.5f, 16), Paint(Hex("#A9B8E8")), Ref<Transform>(machine.transform()))
            .transform()
            .SetLocalPosition({-0.55f, 0.3f, z});
    Prop(scene, "Rail", MeshKit::RoundedBox({0.1f, 0.07f, 2.5f}, 0.03f, 3), Paint(Hex("#A9B8E8")),
         Ref<Transform>(machine.transform()))
        .transform()
        .SetLocalPosition({-0.55f, 0.58f, 0});
    return machine;
}

// The blade's object faces +X (its forward is the cut's normal): its local X runs
// along the cut line. Child 0: the head that dips; child 1: the clear ruler.
Blade& Cutter(Scene& scene, GameObject& root) {
    GameObject& object = scene.CreateGameObject("Blade", Ref<Transform>(root.transform()));
    object.transform().SetLocalPosition(kBladeAt);
    object.transform().SetLocalEulerAngles({0, 90, 0});
    const Ref<Transform> blade(object.transform());

    GameObject& head = scene.CreateGameObject("Cutter Head", blade);
    head.transform().SetLocalPosition({0, 0.16f, 0});
    const Ref<Transform> headRef(head.transform());
    GameObject& carriage = Prop(scene, "Carriage", MeshKit::RoundedBox({0.42f, 0.24f, 0.16f}, 0.06f, 4),
                                Paint(Hex("#F4A7B9")), headRef);
    carriage.transform().SetLocalPosition({0.3f, 0.36f, 0});
    Transform& grip = Prop(scene, "Grip", MeshKit::Capsule(0.05f, 0.3f, 16, 6), Paint(Hex("#FFD98E")),
                           Ref<Transform>(carriage.transform()))
                          .transform();
    grip.SetLocalEulerAngles({0, 0, 90});
    grip.SetLocalPosition({0, 0.15f, 0});

    // The spinning part: a round blade on an axle, spun on every cut.
    GameObject& wheel = scene.CreateGameObject("Wheel", headRef);
    wheel.transform().SetLocalPosition({0.3f, 0.16f, 0});
    const Ref<Transform> wheelRef(wheel.transform());
    GameObject& disc = Prop(scene, "Round Blade", MeshKit::Cylinder(0.16f, 0.012f, 40), Paint(Hex("#E4E9F2")), wheelRef);
    disc.transform().SetLocalEulerAngles({90, 0, 0});
    GameObject& hub = Prop(scene, "Hub", MeshKit::Cylinder(0.05f, 0.03f, 20), Paint(Hex("#8E9CC4")), wheelRef);
    hub.transform().SetLocalEulerAngles({90, 0, 0});
    for (int i = 0; i < 3; ++i) {  // spokes, so the spin shows
        GameObject& spoke = Prop(scene, "Spoke", MeshKit::Box({0.2f, 0.022f, 0.016f}), Paint(Hex("#C3CCE0")), wheelRef);
        spoke.transform().SetLocalEulerAngles({0, 0, 60.0f * float(i)});
    }
    // The glow: a lamp along the carriage's top, seen from above, and a halo at the blade.
    auto glowLook = Glass(Color(0, 0, 0, 0));
    GameObject& glow = Prop(scene, kBladeGlowName, MeshKit::RoundedBox({0.5f, 0.03f, 0.26f}, 0.012f, 3), glowLook, headRef);
    glow.transform().SetLocalPosition({0.3f, 0.49f, 0});

    GameObject& ruler = Prop(scene, "Guide", MeshKit::RoundedBox({2.3f, 0.012f, 0.18f}, 0.004f, 2),
                             Glass(Color(0.66f, 0.82f, 1.0f, 0.45f)), blade);
    ruler.transform().SetLocalPosition({0, 0.075f, 0.14f});

    GameObject& puffObject = scene.CreateGameObject("Paper Puff", blade);
    puffObject.transform().SetLocalPosition({0.3f, 0.07f, 0});
    ParticleSystem& puff = puffObject.AddComponent<ParticleSystem>();
    puff.main.duration = 0.4f;
    puff.main.looping = false;
    puff.main.playOnAwake = false;
    puff.main.startLifetime = {0.4f, 0.8f};
    puff.main.startSpeed = {0.4f, 1.2f};
    puff.main.startSize = {0.07f, 0.16f};
    puff.main.startColor = StartColor::FromList({Hex("#FFC9D9"), Hex("#FFE6A6"), Hex("#CFE6FF"), Color::white});
    puff.main.gravityModifier = 0.15f;
    puff.main.velocityDamping = 2.0f;
    puff.main.simulationSpace = SimulationSpace::World;
    puff.emission.rateOverTime = 0.0f;
    puff.emission.bursts = {{0.0f, 18}};
    puff.shape.type = ParticleShape::Sphere;
    puff.shape.radius = 0.15f;
    puff.colorOverLifetime = {true, Gradient({{0.0f, Color::white}, {0.6f, Color::white}, {1.0f, Color(1, 1, 1, 0)}})};
    auto look = std::make_shared<Material>(ShaderKind::Particles);
    look->name = "Paper Puff";
    look->mainTexture = ParticleSprites::SoftDot();
    look->blend = BlendMode::Alpha;
    puff.SetSharedMaterial(look);

    Blade& cutter = object.AddComponent<Blade>();
    cutter.delay = 0.12f;
    cutter.delayStep = 0.04f;  // five sheets: the last slice at 0.28 s, inside the 0.5 s dip
    cutter.renderer = Ref<Renderer>(glow.GetComponent<MeshRenderer>());
    cutter.prepare = Color(1.0f, 0.56f, 0.62f, 0.9f);
    cutter.perfect = Color(0.52f, 0.96f, 0.78f, 0.9f);
    cutter.particle = &puff;
    cutter.customForce = {2.2f, 3.2f};  // up and away past the machine's edge before it falls
    cutter.cutAudio = Sounds().snip;
    const Ref<Transform> spin(wheel.transform());
    cutter.onCut.AddListener([spin] {
        if (Transform* w = spin.Get())
            DOLocalRotate(*w, {0, 0, -720}, 0.5f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::OutQuad);
    });
    return cutter;
}

Transform& Stack(Scene& scene, GameObject& root, Blade& blade) {
    GameObject& holder = scene.CreateGameObject("Paper", Ref<Transform>(root.transform()));
    Paper& paper = holder.AddComponent<Paper>();
    paper.directions = Directions();
    paper.durationRot = 0.35f;
    paper.durationPos = 0.25f;
    holder.transform().SetLocalPosition(paper.directions[0].pos);
    GameObject& stack = scene.CreateGameObject("Sheets", Ref<Transform>(holder.transform()));

    auto sheetMesh = std::make_shared<Mesh>(MeshKit::Box({kSheetWidth, kSheetThickness, kSheetDepth}));
    sheetMesh->name = "Sheet";
    auto sheetLook = std::make_shared<Material>(ShaderKind::Lit, Color::white);
    sheetLook->name = "Sheet";
    auto edge = Paint(Hex("#EFE3CF"));
    for (int i = 0; i < kSheets; ++i) {
        const int rank = kSheets - 1 - i;
        GameObject& sheet = scene.CreateGameObject("Sheet " + std::to_string(i + 1), Ref<Transform>(stack.transform()));
        // A loose pile: each sheet a little off square.
        sheet.transform().SetLocalPosition({0.012f * float((i * 7) % 3 - 1), kSpaceY * float(rank), 0.01f * float((i * 5) % 3 - 1)});
        sheet.transform().SetLocalEulerAngles({0, 1.2f * float((i * 3) % 5 - 2), 0});
        sheet.AddComponent<MeshFilter>().SetSharedMesh(sheetMesh);
        sheet.AddComponent<MeshRenderer>().SetSharedMaterial(sheetLook);
        sheet.AddComponent<Sliceable>().capMaterial = edge;
    }
    blade.paper = &paper;
    blade.parent = Ref<Transform>(stack.transform());
    return stack.transform();
}

// The chooser: a card along the bottom with a row of page thumbnails, and Next above it.
void Chooser(Scene& scene, RectTransform& canvas, CutSet& set, CutStep& step) {
    RectTransform& panel = Stretched(scene, kPageChooserName, Ref<Transform>(&canvas));
    panel.gameObject().SetActive(false);
    Caption(scene, "Title", Ref<Transform>(&panel), {0, 640}, {900, 90}, "Pick your pages", 64, kInk);

    ThumbnailStrip strip = BuildThumbnailStrip(scene, "Page List", Ref<Transform>(&panel),
                                               {330.0f, Hex("#FFF7F0"), 20.0f, 22.0f, 10.0f});
    RectTransform& content = *strip.content;

    // The thumbnail template: a white tile, the page, a frame when chosen, a lock badge.
    RectTransform& item = Centred(scene, "Page Item", Ref<Transform>(&content), Vector2::zero, {210, 280});
    item.gameObject().SetActive(false);
    Image& tile = Picture(item, UiSprites::RoundedRect(28), Color::white, Image::Type::Sliced);
    Button& press = item.gameObject().AddComponent<Button>();
    press.targetGraphic = Ref<Graphic>(tile);
    item.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;
    RectTransform& shown = Stretched(scene, "Page", Ref<Transform>(&item), 14.0f);
    RawImage& page = shown.gameObject().AddComponent<RawImage>();
    page.raycastTarget = false;
    RectTransform& frame = Stretched(scene, "Selection Frame", Ref<Transform>(&item), -10.0f);
    Picture(frame, UiSprites::EdgeGlow(16), Hex("#F48FB1"), Image::Type::Sliced).raycastTarget = false;
    frame.gameObject().SetActive(false);
    RectTransform& badge = Centred(scene, "Lock", Ref<Transform>(&item), {70, 105}, {76, 76});
    Picture(badge, HudArt::Padlock(), Color::white).raycastTarget = false;
    ItemClip& clip = item.gameObject().AddComponent<ItemClip>();
    clip.rawImage = &page;
    clip.button = &press;
    clip.mask = &frame.gameObject();
    clip.lockIcon = &badge.gameObject();

    const Ref<CutStep> cut(&step);
    const Ref<GameObject> chooser(&panel.gameObject());
    Button& next = MakeButton(kPagesNextName, panel, {0.5f, 0.0f}, {0, 470}, {460, 140}, "Next", Hex("#A8E3CC"),
                              [cut, chooser] {
                                  if (GameObject* p = chooser.Get()) p->SetActive(false);
                                  if (CutStep* s = cut.Get()) s->Next();
                              });
    next.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;
    next.gameObject().SetActive(false);

    ListInner& list = panel.gameObject().AddComponent<ListInner>();
    list.content = &content;
    list.item = &item.gameObject();
    list.cutStep = &step;
    list.innerTable = Assets::LoadInnerTable(Assets::InnerTablePath);
    // A play that opens with the cut has its pages' thumbnails made on a worker from now
    // on, not in the frame the chooser opens nor in the scene's first frame; other plays
    // never show them, so nothing is decoded at all.
    if (list.innerTable && LevelManager::NextPlayShowsCut()) {
        std::vector<std::string> pages;
        for (const Inner& inner : list.innerTable->inners) pages.push_back(inner.texture);
        PreloadThumbnails(pages, ListInner::ThumbnailSide);  // the chosen page is decoded whole on its own
    }
    list.nextButton = &next.gameObject();
    set.chooser = chooser;
    set.list = &list;
    set.next = &next;
}

}  // namespace

CutSet BuildCutSet(Scene& scene, GameObject& root, RectTransform& canvas) {
    root.transform().SetPosition(kSetPosition);
    CutSet set;
    GameObject& machine = Machine(scene, root);
    Blade& blade = Cutter(scene, root);
    Stack(scene, root, blade);
    CutStep& step = root.AddComponent<CutStep>();
    step.paper = blade.parent;
    step.blade = Ref<Transform>(blade.transform());
    step.machine = Ref<Transform>(machine.transform());
    step.pos = Vector3::zero;
    step.spaceY = kSpaceY;
    step.endPos = kSetPosition + Vector3(7.0f, 0.0f, 0.0f);
    step.zoomToPaper = CameraPresets::Load("Camera Presets/Zoom To Paper");
    step.switchToPaint = CameraPresets::Load("Camera Presets/Paint");
    blade.onCutAll.AddListener([ref = Ref<CutStep>(&step)] {
        if (CutStep* s = ref.Get()) s->HideCut();
    });
    set.step = &step;
    set.blade = &blade;
    Chooser(scene, canvas, set, step);
    step.onZoom.AddListener([chooser = set.chooser] {
        if (GameObject* panel = chooser.Get()) panel->SetActive(true);
    });
    return set;
}

}  // namespace bindery::content
