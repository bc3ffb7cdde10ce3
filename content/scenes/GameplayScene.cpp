// One level play: the notebook on a desk, seen from above the player's shoulders; the
// spray can with its palette row and brush offer; the level-play screen; and
// GameState with the hooks of every step type wired to them.
#include <algorithm>
#include <cmath>

#include "content/prefabs/BindingTools.h"
#include "content/prefabs/ClipChooser.h"
#include "content/prefabs/CutSet.h"
#include "content/prefabs/Fader.h"
#include "content/prefabs/FirstUseTutorial.h"
#include "content/prefabs/HapticCue.h"
#include "content/prefabs/HudArt.h"
#include "content/prefabs/Notebook.h"
#include "content/prefabs/Palette.h"
#include "content/prefabs/PlayHud.h"
#include "content/prefabs/PressScale.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/SprayCan.h"
#include "content/prefabs/Toothbrush.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/EndPopup.h"
#include "content/prefabs/Stickers.h"
#include "content/prefabs/WinScreen.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticlePresets.h"
#include "engine/math/Mathf.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshKit.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Cooldown.h"
#include "game/core/audio/BackgroundMusic.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/camera/CameraControl.h"
#include "game/core/camera/CameraPreset.h"
#include "game/core/camera/CameraState.h"
#include "game/core/ui/LookAt.h"
#include "game/levels/Assets.h"
#include "game/play/GameState.h"
#include "game/results/SparkleMeButton.h"
#include "game/results/WinPanel.h"
#include "game/tools/stickers/Decal.h"

namespace bindery::content {

using namespace engine;

namespace {

// Where the notebook shows itself off at the win (NoteBookController's success pose).
const Vector3 kSuccessPose{0.0f, 2.77f, 0.0f};
const Vector2 kSuccessHalfSize{0.85f, 1.15f};  // the notebook held up, with a margin
constexpr float kCanHeight = 0.55f;
const Vector3 kCanRest{0.72f, kCanHeight, 0.2f};  // over the cover's right-hand edge, in view
constexpr float kCoverTop = 0.09f;                // where the can's mark lands
// The can's box: its mark reaches just past every edge of the cover (1.4 x 2), and no
// further, so the can stays over the book and in view. The mark lies 0.224 nearer the
// camera than the can (the spray leans towards the player).
const Vector3 kCanMin{-0.72f, kCanHeight, -1.02f + 0.224f};
const Vector3 kCanMax{0.72f, kCanHeight, 1.02f + 0.224f};
// Above the cover's and the stencil sheets' coverage cells, so the finger meets only it.
constexpr float kFingerPlaneY = 0.16f;
// The cover's half width with the mark's reach: kept in view on the tallest phones.
constexpr float kBookHalfWidth = 0.84f;

void Desk(Scene& scene) {
    GameObject& desk = Prop(scene, "Desk", MeshKit::RoundedBox({6.0f, 0.3f, 5.0f}, 0.08f, 4), Paint(Hex("#E9D3B8")));
    desk.transform().SetPosition({0, -0.15f, 0.4f});
    // The finger's point on the desk steers the can wherever it is pressed.
    desk.AddComponent<BoxCollider>().size = {6.0f, 0.3f, 5.0f};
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

// The camera's two phases, played on a pivot between the rig and the camera so they add
// to the presets' moves instead of fighting them: "Phase 1" a soft nod towards the book
// as it settles, "Phase 2" a happy sway on the win. Both end where they began.
std::shared_ptr<const AnimatorController> CameraPhases() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto phases = std::make_shared<AnimatorController>();
        auto rest = std::make_shared<AnimationClip>("Rest");
        rest->Position("", {{0.0f, Vector3::zero}});
        auto nod = std::make_shared<AnimationClip>("Phase 1", 0.5f);
        nod->Position("", {{0.0f, Vector3::zero}, {0.2f, {0.0f, -0.08f, 0.14f}}, {0.5f, Vector3::zero}});
        auto sway = std::make_shared<AnimationClip>("Phase 2", 1.2f);
        sway->Rotation("", {{0.0f, Vector3::zero}, {0.3f, {0, 0, 3.0f}}, {0.7f, {0, 0, -2.0f}}, {1.2f, Vector3::zero}});
        phases->AddState("Rest", rest);
        phases->AddState("Phase 1", nod);
        phases->AddState("Phase 2", sway);
        return std::shared_ptr<const AnimatorController>(std::move(phases));
    }();
    return shared;
}

// The rig moves between the authored presets; the camera under it looks at the book.
Camera& CameraRig(Scene& scene, Transform& notebook) {
    auto entry = CameraPresets::Load("Camera Presets/Entry");
    GameObject& rig = scene.CreateGameObject("Camera Rig");
    GameObject& pivot = scene.CreateGameObject("Camera Phases", Ref<Transform>(rig.transform()));
    CameraState& phases = pivot.AddComponent<CameraState>();
    phases.animation = &pivot.AddComponent<Animator>(CameraPhases());
    Camera& camera = MainCamera(scene, entry ? entry->pos : Vector3(0, 4.6f, -2.9f), notebook.Position(),
                                entry ? entry->fov : 42.0f, Hex("#F3E8F4"));
    camera.transform().SetParent(Ref<Transform>(pivot.transform()));
    CameraControl& control = rig.AddComponent<CameraControl>();
    control.cam = Ref<Camera>(camera);
    control.target = Ref<Transform>(notebook);
    control.isFollow = true;
    return camera;
}

// The spray's reaction area: a thin box over the cover on a layer of its own.
LayerMask ReactionArea(Scene& scene, Transform& notebook) {
    const int layer = Layers::Register("React");
    GameObject& area = scene.CreateGameObject("Reaction Area", Ref<Transform>(notebook));
    area.layer = layer;
    area.transform().SetLocalPosition({0, 0.1f, 0});
    BoxCollider& box = area.AddComponent<BoxCollider>();
    box.size = {1.4f, 0.04f, 2.0f};
    box.isTrigger = true;
    return LayerMask::Layer(layer);
}

// Confetti and stars bursting up in front of the notebook's success pose.
GameObject& WinEffect(Scene& scene, Camera& camera) {
    GameObject& effect = scene.CreateGameObject("Win Effect");
    effect.transform().SetPosition(kSuccessPose + Vector3(0, -1.1f, -0.6f));
    ParticlePresets::SuccessBurst(effect);
    // The burst leans towards the player, wherever the success shot puts the camera.
    effect.AddComponent<LookAt>().target = Ref<Transform>(camera.transform());
    // It bursts as soon as level play shows it.
    for (ParticleSystem* system : effect.GetComponentsInChildren<ParticleSystem>(true)) system->main.playOnAwake = true;
    effect.SetActive(false);
    return effect;
}

ParticleSystem& SparkleEffect(Scene& scene) {
    GameObject& spark = scene.CreateGameObject("Sparkle Effect");
    ParticleSystem& twinkles = ParticlePresets::SparkleTwinkles(spark);
    twinkles.main.playOnAwake = false;  // the sparkle offer plays it
    twinkles.emission.rateOverTime = 14.0f;
    twinkles.shape.radius = 1.0f;
    return twinkles;
}

// A little deeper than the colour asked for, so the bar reads on its pale track.
Color Deeper(const Color& c) { return Color(c.r * 0.9f, c.g * 0.9f, c.b * 0.9f, 1.0f); }

// What the step hooks show and hide.
struct Stage {
    Ref<GameObject> can;
    Ref<GameObject> palette;
    PlayHud hud;
    std::shared_ptr<const CameraPreset> paint, sticker, stencil, success;
    Ref<ListDecal> stickers;
    Ref<RectTransform> endPopup;
    FirstUseTutorial tutorial;
    std::shared_ptr<const CameraPreset> bind;
    Ref<NoteBookController> notebook;
    ClipChooser clips;
    Ref<ParticleSystem> printBurst;
    Ref<WinPanel> winPanel;
};

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

// A preset as authored for a 9:16 screen, widened on taller ones until the book's width
// fits: the cover and the can's mark stay in view on every phone shape.
std::shared_ptr<const CameraPreset> FitToScreen(const std::shared_ptr<const CameraPreset>& preset,
                                                const Camera& camera) {
    if (!preset) return preset;
    const float distance = Vector3::Distance(preset->pos, Vector3(0.0f, 0.0f, -1.0f));  // the near edge
    const float needed = kBookHalfWidth / distance / std::max(camera.Aspect(), 0.1f);
    const float fov = 2.0f * std::atan(needed) * Mathf::Rad2Deg;
    if (fov <= preset->fov) return preset;
    auto fitted = std::make_shared<CameraPreset>(*preset);
    fitted->fov = fov;
    return fitted;
}

void ToPreset(const std::shared_ptr<const CameraPreset>& preset) {
    CameraControl* control = CameraControl::Instance();
    if (!control || !control->cam) return;
    control->SetPreset(FitToScreen(preset, *control->cam));
}

GameState::State Hooks(StateType type) {
    GameState::State state;
    state.type = type;
    state.sprite = HudArt::StepIcon(type);
    return state;
}

// The badge's chip and notebook, and the coverage bars, take the colour asked for.
void ShowAsked(const Stage& stage, const Color& asked) {
    if (stage.hud.swatch) stage.hud.swatch->color = asked;
    if (stage.hud.notebook) stage.hud.notebook->color = asked;
    if (stage.hud.coverageFill) stage.hud.coverageFill->color = Deeper(asked);
    if (stage.hud.stencilFill) stage.hud.stencilFill->color = Deeper(asked);
}

// The cover's bar, or the stencil's in its place (the cover's stays full from painting).
void ShowStencilBar(const Stage& stage, bool stencil) {
    if (stage.hud.coverageFill) stage.hud.coverageFill->gameObject().SetActive(!stencil);
    if (stage.hud.stencilFill) stage.hud.stencilFill->gameObject().SetActive(stencil);
}

// Paint: the can, the palette, the coverage bar and the hint come out, the next button
// waits for the cover; the badge shows the colour asked for.
GameState::State PaintHooks(const Stage& stage) {
    GameState::State paint = Hooks(StateType::Paint);
    paint.Event.onStart.AddListener([stage] {
        SetShown(stage.hud.next, false);
        for (const Ref<GameObject>& tool : {stage.can, stage.palette, stage.hud.coverage, stage.hud.hint})
            SetShown(tool, true);
        if (GameState* game = GameState::Instance()) ShowAsked(stage, game->GetColorRequire());
        ToPreset(stage.paint);
        // A first-time painter's tutorial says it better than the plain hint, in its place.
        if (stage.tutorial.Show(Tool::Spray)) SetShown(stage.hud.hint, false);
    });
    paint.Event.onNext.AddListener([stage] {
        for (const Ref<GameObject>& tool : {stage.can, stage.palette, stage.hud.coverage, stage.hud.hint})
            SetShown(tool, false);
        stage.tutorial.Finish(Tool::Spray);
    });
    return paint;
}

// A step whose tools are still to come: it can be left at once.
GameState::State PassThroughHooks(StateType type, const Stage& stage,
                                  std::shared_ptr<const CameraPreset> preset = nullptr) {
    GameState::State step = Hooks(type);
    step.Event.onStart.AddListener([stage, preset] {
        SetShown(stage.hud.next, true);
        if (preset) ToPreset(preset);
    });
    return step;
}

// Stickers: the list comes out; a placed sticker shows the next button; leaving the
// step stamps every placed sticker for good.
GameState::State DecalHooks(const Stage& stage) {
    GameState::State decal = Hooks(StateType::Decal);
    decal.Event.onStart.AddListener([stage] {
        SetShown(stage.hud.next, false);
        SetShown(stage.palette, false);
        if (ListDecal* list = stage.stickers.Get()) list->gameObject().SetActive(true);
        if (GameState* game = GameState::Instance()) ShowAskedStickers(stage.hud, game->GetStickerRequire());
        ToPreset(stage.sticker);
        stage.tutorial.Show(Tool::Stickers);
    });
    decal.Event.onNext.AddListener([stage] {
        stage.tutorial.Finish(Tool::Stickers);
        ShowAskedStickers(stage.hud, {});
        if (ListDecal* list = stage.stickers.Get()) {
            list->Bind();
            list->gameObject().SetActive(false);
        }
    });
    return decal;
}

// Stencils: the can and the palette spray through each sheet in turn.
GameState::State StencilHooks(const Stage& stage) {
    GameState::State stencil = Hooks(StateType::Stencil);
    stencil.Event.onStart.AddListener([stage] {
        SetShown(stage.hud.next, false);
        SetShown(stage.palette, true);  // OnStartStencil hides it again for a printing stencil
        SetShown(stage.hud.coverage, true);
        ShowStencilBar(stage, true);
        if (GameState* game = GameState::Instance()) {
            game->OnStartStencil();
            ShowAsked(stage, game->GetColorRequire());
        }
        ToPreset(stage.stencil);
        stage.tutorial.Show(Tool::Stencil);
    });
    stencil.Event.onNext.AddListener([stage] {
        stage.tutorial.Finish(Tool::Stencil);
        for (const Ref<GameObject>& tool : {stage.can, stage.palette, stage.hud.coverage}) SetShown(tool, false);
        ShowStencilBar(stage, false);
    });
    return stencil;
}

void PlaySound(const AudioClip& clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(clip);
}

// Cover pictures: the chooser comes out and the sheet rolls the first pick in; the next
// button shows whenever a picture lies flat on the cover, and confirms it: leaving the
// step prints it.
GameState::State ClipHooks(const Stage& stage) {
    GameState::State clip = Hooks(StateType::Clip);
    clip.Event.onStart.AddListener([stage] {
        SetShown(stage.hud.next, false);
        SetShown(stage.palette, false);
        if (ListClip* list = stage.clips.list.Get()) list->gameObject().SetActive(true);
        stage.tutorial.Show(Tool::Clip);
        ToPreset(stage.sticker);
    });
    clip.Event.onNext.AddListener([stage] {
        if (ClipImageController* sheet = stage.clips.sheet.Get(); sheet && sheet->haveOld) {
            sheet->Paint();
            PlaySound(Sounds().plop);
            if (ParticleSystem* burst = stage.printBurst.Get()) burst->Play();
        }
        if (ListClip* list = stage.clips.list.Get()) list->gameObject().SetActive(false);
        stage.tutorial.Finish(Tool::Clip);
    });
    return clip;
}

void WireClipList(const Stage& stage) {
    ListClip* list = stage.clips.list.Get();
    if (!list) return;
    list->onChoose.AddListener([next = stage.hud.next] {
        SetShown(next, false);
        PlaySound(Sounds().whoosh);
    });
    list->onShown.AddListener([next = stage.hud.next] { SetShown(next, true); });
}

// Sparkles over the cover when a picture is printed on it.
ParticleSystem& PrintBurst(Scene& scene, Transform& book) {
    GameObject& burst = scene.CreateGameObject("Print Sparkles", Ref<Transform>(book));
    burst.transform().SetLocalPosition({0, 0.2f, 0});
    ParticleSystem& twinkles = ParticlePresets::SparkleTwinkles(burst);
    twinkles.main.playOnAwake = false;
    twinkles.main.looping = false;
    twinkles.main.duration = 0.6f;
    twinkles.emission.rateOverTime = 40.0f;
    twinkles.shape.radius = 0.8f;
    return twinkles;
}

// The spring route: the notebook goes to its binding pose and the punch machine comes
// in (showing the cover on its card); when the machine has left, the spring and its
// hint come out.
GameState::State PunchHooks(const Stage& stage, const PunchRig& rig) {
    GameState::State punch = Hooks(StateType::Punch);
    const Ref<Binding> machine(rig.machine);
    const Ref<PunchBook> card(rig.card);
    punch.Event.onStart.AddListener([stage, machine, card] {
        NoteBookController* book = stage.notebook.Get();
        if (book) book->MoveToBinding();
        ToPreset(stage.bind);
        if (card && book && book->target)
            if (auto* cover = book->target->GetComponent<Renderer>())
                if (auto material = cover->sharedMaterial()) card->ChangeTexture(material->mainTexture);
        if (machine) machine->Show();
    });
    const Ref<GameObject> spring(rig.spring), hint(rig.springHint);
    rig.machine->onHide.AddListener([spring, hint] {
        SetShown(spring, true);
        SetShown(hint, true);
    });
    return punch;
}

// The sewing route: the notebook goes to its binding pose, then the needle, the
// stitches and the hint come out.
GameState::State NeedleHooks(const Stage& stage, const SewRig& rig) {
    GameState::State needle = Hooks(StateType::Needle);
    const Ref<GameObject> group(rig.group);
    const Ref<GameObject> hint(rig.needle->tutorial);
    needle.Event.onStart.AddListener([stage, group, hint] {
        NoteBookController* book = stage.notebook.Get();
        if (book) book->MoveToBinding();
        ToPreset(stage.bind);
        Cooldown::Create(book ? book->durationToBind : 0.0f, [group, hint] {
            SetShown(group, true);
            SetShown(hint, true);
        }, {}, true);
    });
    return needle;
}

// The last step: the player picks spring or sewing.
GameState::State EndHooks(const Stage& stage) {
    GameState::State end = Hooks(StateType::End);
    end.Event.onStart.AddListener([stage] {
        SetShown(stage.hud.next, false);
        if (RectTransform* popup = stage.endPopup.Get()) ShowEndPopup(*popup);
    });
    return end;
}

void WireWin(GameState& game, const Stage& stage) {
    game.onPreWin.AddListener([stage] {
        if (stage.hud.require) stage.hud.require->SetDone();
        CameraControl* control = CameraControl::Instance();
        if (!control || !control->cam || !stage.success) return;
        // The camera backs off along the success preset's line of sight until the
        // notebook held up fits the screen, whatever its shape, and turns to it.
        const CameraPreset& preset = *stage.success;
        const Camera& camera = *control->cam;
        const float tanHalf = std::tan(preset.fov * 0.5f * Mathf::Deg2Rad);
        const float distance = std::max(kSuccessHalfSize.y / tanHalf, kSuccessHalfSize.x / (tanHalf * camera.Aspect()));
        const Vector3 at = kSuccessPose + Vector3::Normalize(preset.pos - kSuccessPose) * distance;
        control->Move(at, preset.duration);
        control->Zoom(preset.fov, preset.duration);
        const Vector3 look = Quaternion::LookRotation(kSuccessPose - at).eulerAngles();
        DORotate(control->cam->transform(), look, preset.duration).SetEase(Ease::InOutQuad);
    });
    // The win is recorded by now (WinRecord): note it for the run report.
    game.onPreWin.AddListener([] {
        if (GameState* state = GameState::Instance(); state && state->level) NoteLevelWon(state->level->id);
    });
    // Once the notebook has posed, the win panel.
    game.onWin.AddListener([panel = stage.winPanel] {
        if (WinPanel* p = panel.Get()) p->gameObject().SetActive(true);
    });
}

// The sparkle button shows its caption alone: a free sparkle carries no ad badge.
void SparkleCaption(const SparkOffer& spark) {
    Button* button = spark.sparkle.Get();
    if (!button) return;
    Transform& face = button->transform();
    Transform* caption = face.Find("Label");
    RectTransform& badge = Element("Ad Badge", *button->GetComponent<RectTransform>(), {1.0f, 0.5f}, {-30, 0}, {90, 60});
    Label(badge, "AD", 34.0f, kInk);
    SparkleMeButton& sparkle = button->gameObject().AddComponent<SparkleMeButton>();
    sparkle.text = caption ? caption->gameObject().GetComponent<RectTransform>() : nullptr;
    sparkle.labelAds = &badge.gameObject();
}

void WireButtons(const Ref<GameState>& game, const PlayHud& hud, const SparkOffer& spark) {
    hud.nextButton->onClick.AddListener([game] {
        if (game) game->Next();
    });
    spark.sparkle->onClick.AddListener([game] {
        if (game) game->UseSpark(true);
    });
    spark.noThanks->onClick.AddListener([game] {
        if (game) game->UseSpark(false);
    });
}

}  // namespace

void BuildGameplay(Scene& scene) {
    RenderSettings::ambientLight = Color(0.55f, 0.53f, 0.6f, 1.0f);
    SunLight(scene, {55, -25, 0});
    Desk(scene);
    NotebookParts notebook = BuildNotebook(scene);
    Transform& book = notebook.controller->transform();
    // The cover's surface map is made now, while the fader still hides the scene,
    // rather than at the first stroke.
    if (GameObject* cover = notebook.controller->paint.Get())
        if (auto* layer = cover->GetComponent<PaintableTexture>()) layer->Surface();
    Camera& camera = CameraRig(scene, book);
    Toothbrush& toothbrush = BuildToothbrush(scene);

    SprayCan can = BuildSprayCan(scene);
    // Low over the book, so the paint lands just in front of the nozzle, in view.
    can.spray->height = kCanHeight;
    can.spray->min = kCanMin;
    can.spray->max = kCanMax;
    can.spray->transform().SetPosition(kCanRest);
    can.grip->fingerPlane = &BuildFingerPlane(scene, kFingerPlaneY);
    can.grip->surfaceY = kCoverTop;
    can.spray->layerMask = LayerMask::GetMask(PaintLayer, NotPaintLayer);
    can.spray->layerReact = ReactionArea(scene, book);

    RectTransform& canvas = MakeCanvas(scene);
    const Ref<Transform> ui(canvas);
    // Under the HUD: the list's unselect panel catches every tap it sits over.
    StickerList stickers = BuildStickerList(scene, canvas);
    PlayHud hud = BuildPlayHud(scene, canvas, Ref<Transform>(camera.transform()));
    can.spray->image = hud.liftTimer;
    notebook.controller->fill = hud.coverageFill;
    Palette palette = BuildPalette(scene, ui, can);
    BrushOffer offer = BuildBrushOffer(scene, ui, can, BuildBrushTemplates(scene),
                                       {palette.row, Ref<GameObject>(&can.spray->gameObject())});
    palette.sprayList->brushReward = offer.brushReward;
    SparkOffer spark = BuildSparkOffer(scene, canvas);
    SparkleCaption(spark);
    const Ref<GameObject> wallet = BuildWalletLabel(canvas);
    EndPopup endPopup = BuildEndPopup(scene, canvas);
    const PunchRig punchRig = BuildPunchRig(scene, canvas, *notebook.controller, notebook.pages, notebook.controller->bindPos);
    const SewRig sewRig = BuildSewRig(scene, canvas, notebook.controller->bindPos);
    ClipChooser clips = BuildClipChooser(scene, canvas, Ref<Transform>(book));
    // The can and the palette come out with the paint step.
    can.spray->gameObject().SetActive(false);
    palette.row->SetActive(false);

    GameObject& cut = scene.CreateGameObject("Cut");
    cut.SetActive(false);
    const CutSet cutSet = BuildCutSet(scene, cut, canvas);

    GameState& game = scene.CreateGameObject("Game State").AddComponent<GameState>();
    game.levelTable = Assets::LoadLevelTable();
    game.noteBook = notebook.controller;
    game.require = hud.require;
    game.nextButton = hud.next;
    game.sprayList = palette.sprayList;
    game.brush = can.spray;
    game.progress = hud.progress;
    game.winEffect = &WinEffect(scene, camera);
    game.fillStencil = hud.stencilFill;
    game.handTutorials = hud.handHint;
    game.toothbrush = &toothbrush;
    game.winClip = Sounds().success;
    game.paperCoverPreset = CameraPresets::Load("Camera Presets/Zoom To Paper");
    game.cutPaperPreset = CameraPresets::Load("Camera Presets/Cut Paper");
    game.cut = &cut;
    game.sparkUI = spark.root;
    game.cloneSpark = &SparkleEffect(scene);
    game.tutorial = hud.hint;
    game.testPaint = notebook.stamp;
    game.fill = notebook.fill;
    game.brushReward = offer.brushReward;
    game.onTurnOffDecal.AddListener([] { Decal::TurnOff(); });
    game.endPopup = endPopup.popup;
    game.fillPrefabs = &BuildTransferSheet(scene, Ref<Transform>(book)).gameObject();

    Stage stage{Ref<GameObject>(&can.spray->gameObject()),
                palette.row,
                hud,
                CameraPresets::Load("Camera Presets/Paint"),
                CameraPresets::Load("Camera Presets/Sticker"),
                CameraPresets::Load("Camera Presets/Stencil"),
                CameraPresets::Load("Camera Presets/Success"),
                stickers.list,
                endPopup.popup,
                BuildFirstUseTutorial(scene, canvas, Ref<Transform>(book)),
                CameraPresets::Load("Camera Presets/Bind"),
                notebook.controller,
                clips,
                Ref<ParticleSystem>(&PrintBurst(scene, book)),
                {}};
    const float photoFov = stage.success ? stage.success->fov : camera.fieldOfView;
    stage.winPanel = BuildWinScreen(scene, canvas, game, camera, photoFov, wallet);
    game.states.push_back(PaintHooks(stage));
    game.states.push_back(PassThroughHooks(StateType::Dry, stage));
    game.states.push_back(DecalHooks(stage));
    game.states.push_back(PunchHooks(stage, punchRig));
    game.states.push_back(StencilHooks(stage));
    game.states.push_back(NeedleHooks(stage, sewRig));
    game.states.push_back(EndHooks(stage));
    game.states.push_back(ClipHooks(stage));
    WireClipList(stage);
    WireWin(game, stage);
    // Each stencil sheet asks for its own colour: the badge and the bar follow the one in front.
    game.onStencilSheet.AddListener([stage] {
        if (GameState* state = GameState::Instance()) ShowAsked(stage, state->GetColorRequire());
    });
    const Ref<GameState> play(&game);
    WireButtons(play, hud, spark);
    cutSet.step->onEnd.AddListener([play] {
        if (play) play->BeginState();
    });

    BuildHapticCue(scene, ui);
    BuildFader(scene, ui);  // last: drawn over everything
    AddPressFeedback(scene);
    scene.CreateGameObject("Music").AddComponent<BackgroundMusic>().audioClip = Sounds().music;
}

}  // namespace bindery::content
