#include "content/prefabs/BindingTools.h"

#include <cmath>

#include <memory>
#include <vector>

#include "content/prefabs/Props.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiSprites.h"
#include "engine/math/Mathf.h"
#include "engine/anim/ParticlePresets.h"
#include "engine/geometry/Spline.h"
#include "engine/geometry/SplineFollower.h"
#include "engine/geometry/Tube.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/tools/binding/Area.h"
#include "game/tools/binding/BindLeg.h"
#include "game/tools/binding/ForceBar.h"
#include "game/tools/binding/PointGenerator.h"

namespace bindery::content {

using namespace engine;

namespace {

// The spine and its holes, relative to the notebook's binding pose.
constexpr float kSpineX = -0.7f;       // the book's left edge
constexpr float kHoleX = -0.57f;       // where the spring's wire passes through the cover
constexpr float kHoleRadius = 0.045f;
constexpr int kHoles = 8;
constexpr float kPitch = 0.2f;         // of the spring, and so the holes' spacing
constexpr float kFirstHole = -0.7f;    // z of the first hole
constexpr float kBookMiddle = 0.02f;   // half way up the pages and the cover
constexpr float kCoverTop = 0.09f;
constexpr float kRailY = 0.36f;        // the legs' pivots
constexpr float kLegReach = 0.16f;     // from the pivot forward to the pin
constexpr float kPinTop = 0.32f, kPinBottom = -0.13f;

// The spring's coil around the spine: in place after kWindTurns turns, screwing forward.
constexpr float kCoilRadius = 0.14f;
constexpr float kWire = 0.012f;
constexpr float kCoilTurns = 8.0f;
constexpr float kWindTurns = 4.0f;

const Color kMachine = Hex("#B7C9F2");
const Color kMachineDark = Hex("#8EA4DA");
const Color kPin = Hex("#E9EDF5");
const Color kKnob = Hex("#F7B8C8");

float HoleZ(int k) { return kFirstHole + kPitch * float(k); }

GameObject& Part(Scene& scene, const char* name, Mesh mesh, const Color& color, Transform& parent, const Vector3& at) {
    GameObject& part = Prop(scene, name, std::move(mesh), Paint(color), Ref<Transform>(parent));
    part.transform().SetLocalPosition(at);
    return part;
}

// A small burst of paper bits where a pin goes through.
ParticleSystem& PaperBits(GameObject& at) {
    ParticleSystem& bits = ParticlePresets::SuccessBurst(at);
    for (ParticleSystem* ps : at.GetComponentsInChildren<ParticleSystem>(true)) {
        ps->main.playOnAwake = false;
        ps->main.startSpeed = {0.5f, 1.3f};
        ps->main.startSize = {0.015f, 0.04f};
        ps->main.startLifetime = {0.45f, 0.8f};
        ps->emission.bursts = {{0.0f, 14}};
        ps->shape.radius = 0.03f;
    }
    return bits;
}

BindLeg& Leg(Scene& scene, Transform& machine, int k) {
    GameObject& leg = scene.CreateGameObject("Leg " + std::to_string(k + 1), Ref<Transform>(machine));
    leg.transform().SetLocalPosition({kHoleX, kRailY, HoleZ(k) - kLegReach});
    // The head first: BindLeg takes its first child as the solid it punches with.
    const float pinLength = kPinTop - kPinBottom;
    Part(scene, "Punch Head", MeshKit::Cylinder(kHoleRadius, pinLength, 24), kPin, leg.transform(),
         {0, (kPinTop + kPinBottom) * 0.5f - kRailY, kLegReach});
    Part(scene, "Arm", MeshKit::RoundedBox({0.07f, 0.05f, kLegReach + 0.07f}, 0.02f, 2), kMachineDark, leg.transform(),
         {0, 0, kLegReach * 0.5f});
    Part(scene, "Knob", MeshKit::Sphere(0.045f, 16, 10), kKnob, leg.transform(), {0, 0.05f, kLegReach});
    GameObject& bits = scene.CreateGameObject("Paper Bits", Ref<Transform>(leg.transform()));
    bits.transform().SetLocalPosition({0, kCoverTop + 0.01f - kRailY, kLegReach});
    PaperBits(bits);
    leg.transform().SetLocalEulerAngles(Binding::OpenLeg);
    return leg.AddComponent<BindLeg>();
}

// One zone of the bar: its picture, and a 2D box the handle's ray meets. Zones nearer the
// middle lie a hair higher, so the ray meets the narrowest one under the handle first.
RectTransform& Zone(RectTransform& row, const char* name, float width, const Color& color, AreaType type, float lift) {
    Image& zone = Panel(name, row, {0.5f, 0.5f}, {0, 0}, {width, 36}, color);
    zone.sprite = UiSprites::RoundedRect(18);
    zone.raycastTarget = false;
    zone.gameObject().AddComponent<Area>().areaType = type;
    BoxCollider2D& box = zone.gameObject().AddComponent<BoxCollider2D>();
    box.size = {width, 36.0f};
    box.offset = {0.0f, lift};
    return *zone.rectTransform();
}

ForceBar& BuildForceBar(RectTransform& canvas, PunchRig& rig) {
    Image& card = Panel(kForceBarName, canvas, {0.5f, 0.0f}, {0, 300}, {860, 250}, Color(1, 1, 1, 0.85f));
    card.sprite = UiSprites::RoundedRect(40);
    card.raycastTarget = false;
    RectTransform& root = *card.rectTransform();

    Text& tap = Label(Element("Tap Label", root, {0.5f, 1.0f}, {0, -44}, {700, 60}), "Tap to punch!", 44, kInk);
    tap.raycastTarget = false;
    rig.barLabel = &tap.gameObject();

    RectTransform& zones = Element("Zones", root, {0.5f, 0.0f}, {0, 70}, {760, 36});
    Zone(zones, "Fail Zone", 760, Hex("#F6B1B8"), AreaType::Fail, 0.0f);
    Zone(zones, "Good Zone", 400, Hex("#FFE3A1"), AreaType::Good, 2.0f);
    rig.perfectZone = &Zone(zones, "Perfect Zone", 120, Hex("#A8E0B8"), AreaType::Perfect, 4.0f);

    RectTransform& track = Element("Track", root, {0.5f, 0.0f}, {0, 130}, {700, 20});
    Image& trackLine = track.gameObject().AddComponent<Image>();
    trackLine.sprite = UiSprites::RoundedRect(10);
    trackLine.color = Hex("#E4DCEB");
    trackLine.raycastTarget = false;
    Image& handle = Panel("Handle", track, {0.5f, 0.5f}, {0, 0}, {46, 86}, Hex("#9B8AD8"));
    handle.sprite = UiSprites::RoundedRect(23);
    handle.raycastTarget = false;

    Slider& slider = track.gameObject().AddComponent<Slider>();
    slider.handleRect = Ref<RectTransform>(*handle.rectTransform());
    slider.minValue = -1.0f;
    slider.maxValue = 1.0f;
    slider.SetInteractable(false);  // the tap is read by the bar, the handle never follows the finger

    Image& star = Panel("Perfect Marker", root, {0.5f, 0.0f}, {0, 16}, {170, 40}, Hex("#A8E0B8"));
    star.sprite = UiSprites::RoundedRect(20);
    star.raycastTarget = false;
    Label(*star.rectTransform(), "Perfect!", 28, kInk).raycastTarget = false;

    ForceBar& bar = card.gameObject().AddComponent<ForceBar>();
    bar.slider = &slider;
    bar.perfect = Ref<Transform>(*star.rectTransform());
    card.gameObject().SetActive(false);
    return bar;
}

GameObject& Hint(RectTransform& canvas, const char* name, const char* text) {
    Image& hint = Panel(name, canvas, {0.5f, 0.0f}, {0, 420}, {520, 90}, Color(1, 1, 1, 0.8f));
    hint.sprite = UiSprites::RoundedRect(45);
    hint.raycastTarget = false;  // holding over it still winds and sews
    Label(*hint.rectTransform(), text, 42, kInk).raycastTarget = false;
    hint.gameObject().SetActive(false);
    return hint.gameObject();
}

}  // namespace

PunchRig BuildPunchRig(Scene& scene, RectTransform& canvas, NoteBookController& notebook, GameObject* pages,
                       const Vector3& book) {
    PunchRig rig;
    GameObject& machineObject = scene.CreateGameObject("Punch Machine");
    Transform& machine = machineObject.transform();
    Binding& binding = machineObject.AddComponent<Binding>();
    binding.posShow = book;
    binding.posHide = book + Vector3(-3.2f, 0, 0);
    machine.SetPosition(binding.posHide);
    binding.duration = 0.6f;
    binding.durationBind = 0.22f;
    binding.delayBind = 0.14f;
    binding.noteBookController = &notebook;
    binding.bindClip = Sounds().punch;
    // The block of pages under the cover is punched with it.
    if (pages) binding.pages.push_back(Ref<GameObject>(pages));

    Part(scene, "Machine Body", MeshKit::RoundedBox({0.34f, 0.5f, 1.9f}, 0.06f, 3), kMachine, machine,
         {kSpineX - 0.42f, 0.25f, 0.0f});
    Part(scene, "Rail", MeshKit::RoundedBox({0.52f, 0.09f, 1.8f}, 0.035f, 3), kMachineDark, machine,
         {kHoleX - 0.2f, kRailY + 0.05f, 0.0f});
    for (int k = 0; k < kHoles; ++k) binding.binds.push_back(&Leg(scene, machine, k));

    // A card on the body shows the cover being bound.
    GameObject& card = Part(scene, "Cover Card", MeshKit::Box({0.26f, 0.005f, 0.36f}), Color::white, machine,
                            {kSpineX - 0.42f, 0.505f, 0.0f});
    PunchBook& punchBook = card.AddComponent<PunchBook>();
    punchBook.renderer = card.GetComponent<MeshRenderer>();
    rig.card = &punchBook;

    rig.bar = &BuildForceBar(canvas, rig);
    binding.forceBar = rig.bar;
    machineObject.SetActive(false);
    rig.machine = &binding;

    // The spring waits in front of the book, kWindTurns turns short of its place: its
    // rig's Y axis is the world's Z, so winding turns it about the spine and screws it in.
    // The coil's first turn starts before the first hole by the part of a turn the wire
    // takes to come over the spine to the holes' line, so each turn enters its own hole.
    GameObject& springRig = scene.CreateGameObject("Spring Rig");
    const float toHoles = 1.0f - std::acos((kHoleX - kSpineX) / kCoilRadius) / (2.0f * Mathf::PI);
    springRig.transform().SetPosition(
        book + Vector3(kSpineX, kBookMiddle, kFirstHole + kPitch * (0.5f * kCoilTurns - toHoles)));
    springRig.transform().SetEulerAngles({90, 0, 0});
    Mesh coil = MeshKit::Helix(kCoilRadius, kPitch, kCoilTurns, kWire, 36, 10);
    GameObject& spring = Prop(scene, "Spring", std::move(coil), Paint(Hex("#C9B6F0")), Ref<Transform>(springRig.transform()));
    Springs& springs = spring.AddComponent<Springs>();
    springs.maxRot = -360.0f * kWindTurns;
    springs.maxZ = kPitch * kWindTurns;
    spring.transform().SetPosition(springRig.transform().Position() - Vector3(0, 0, springs.maxZ));
    rig.springHint = &Hint(canvas, kSpringHintName, "Hold to wind!");
    springs.tutorial = rig.springHint;
    rig.springs = &springs;
    springRig.SetActive(false);
    rig.spring = &springRig;
    return rig;
}

SewRig BuildSewRig(Scene& scene, RectTransform& canvas, const Vector3& book) {
    SewRig rig;
    GameObject& group = scene.CreateGameObject("Sewing");
    group.transform().SetPosition(book);
    NeedleController& needle = group.AddComponent<NeedleController>();

    // Five stitches that float loose over the cover until the tightening pulls them
    // down and out into one running stitch along the spine.
    GameObject& row = scene.CreateGameObject("Stitches", Ref<Transform>(group.transform()));
    constexpr int kStitches = 5;
    constexpr float kSpacing = 0.38f, kLength = 0.08f, kSlack = 0.1f;
    const auto thread = std::make_shared<Material>(ShaderKind::Lit, Hex("#F4A7B9"));
    for (int i = 0; i < kStitches; ++i) {
        GameObject& stitch = scene.CreateGameObject("Stitch " + std::to_string(i + 1), Ref<Transform>(row.transform()));
        stitch.transform().SetPosition(book + Vector3(kHoleX + 0.02f, kCoverTop + kSlack,
                                                      -0.5f * kSpacing * (kStitches - 1) + kSpacing * float(i) - 0.5f * kLength));
        Spline& path = stitch.AddComponent<Spline>();
        GameObject& tubeObject = scene.CreateGameObject("Thread", Ref<Transform>(stitch.transform()));
        tubeObject.AddComponent<MeshFilter>();
        tubeObject.AddComponent<MeshRenderer>().SetSharedMaterial(thread);
        TubeGenerator& tube = tubeObject.AddComponent<TubeGenerator>();
        tube.spline = &path;
        tube.radius = 0.011f;
        tube.sides = 8;
        tube.clipTo = 0.0;
        PointGenerator& point = stitch.AddComponent<PointGenerator>();
        point.tubeGenerator = &tube;
        point.x = -0.27f;
        point.y = kCoverTop + kSlack + 0.075f;  // to under the pages
        point.z = kLength;
        point.isFirstPoint = i == 0;
        point.isLastPoint = i == kStitches - 1;
        point.Init();  // authoring: the seven-point path from where the stitch lies
        needle.pointGenerators.push_back(&point);
    }

    GameObject& needleObject = scene.CreateGameObject("Needle", Ref<Transform>(group.transform()));
    // The needle lies along its object's forward axis, the way the follower turns it.
    GameObject& shaft = Prop(scene, "Shaft", MeshKit::Capsule(0.009f, 0.26f, 10, 3), Paint(Hex("#D9DEE8")),
                             Ref<Transform>(needleObject.transform()));
    shaft.transform().SetLocalEulerAngles({90, 0, 0});
    shaft.transform().SetLocalPosition({0, 0, -0.11f});
    GameObject& tail = Prop(scene, "Hanging Thread",
                            MeshKit::Tube({{0, 0, -0.23f}, {0, -0.03f, -0.3f}, {0, -0.08f, -0.34f}, {0, -0.14f, -0.35f}},
                                          0.008f, 8, true),
                            thread, Ref<Transform>(needleObject.transform()));
    SplineFollower& follower = needleObject.AddComponent<SplineFollower>();
    needle.follower = &follower;
    needle.len = tail.GetComponent<MeshRenderer>();
    if (PointGenerator* first = needle.pointGenerators.front().Get()) {
        follower.SetSpline(first->Computer());
        follower.SetStartPosition(0.0);
    }
    needle.tutorial = &Hint(canvas, kSewHintName, "Hold to sew!");
    group.SetActive(false);
    rig.group = &group;
    rig.needle = &needle;
    return rig;
}

}  // namespace bindery::content
