/*
 * Builds the spray can from primitive meshes and wires it to the painting components.
 * BuildBrushModel makes one can whose root sits at the nozzle's hole and whose Animator uses a
 * tilt controller shared by all cans. BuildSprayCan puts the classic can, the spray's start and
 * end points, the mist and the hiss under one moving object, and the Spray component there refers
 * to them all. BuildBrushTemplates makes the other three cans and leaves them inactive.
 */
#include "content/prefabs/SprayCan.h"

#include <memory>

#include "content/prefabs/Props.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/SprayGrip.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticlePresets.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/tools/painting/spray/BrushAnimation.h"

namespace bindery::content {

using namespace engine;

namespace {

// The can leans back towards the player; its nozzle then points down and a little
// towards the camera, so the paint shows in front of the can.
constexpr float kLean = -64.0f;
constexpr float kTilt = 18.0f;  // degrees the brush leans into its motion
constexpr float kHoverHeight = 1.0f;
const Vector3 kStartPosition{1.0f, kHoverHeight, 0.6f};
// Both bounds have the hover height as their y, so the box is flat and leaves room only across and
// along the scene.
const Vector3 kBoundsMin{-1.0f, kHoverHeight, -0.9f};
const Vector3 kBoundsMax{1.0f, kHoverHeight, 1.75f};
constexpr float kPaintRadius = 0.12f;

// Scene wiring of the mist: it starts when a finger goes down on the 3D scene (the
// spray stops it when the finger lifts).
class MistOnPress : public Behaviour<MistOnPress> {
public:
    Ref<ParticleSystem> mist;
    void Refs(RefVisitor& visit) override { visit(mist); }

protected:
    // Only starts the mist. A press that the UI has taken is skipped, so tapping a button sprays
    // nothing.
    void Update() override {
        ParticleSystem* ps = mist.Get();
        if (!ps) return;
        for (const Finger& finger : Input::Fingers())
            if (finger.down && !UI::IsFingerUsedByUI(finger.index)) ps->Play();
    }
};

struct Shape {
    float radius, height;
    Color body, trim;
    bool roundBody;  // a capsule instead of a cylinder
    int bands;
};

// Classic leaves the switch for the return at the end, which also serves a value that matches no
// case.
Shape ShapeOf(BrushStyle style) {
    switch (style) {
        case BrushStyle::Slim: return {0.085f, 0.56f, Hex("#E8F1FF"), Hex("#FFFFFF"), false, 1};
        case BrushStyle::Chubby: return {0.16f, 0.36f, Hex("#FFF1D6"), Hex("#FFFFFF"), true, 1};
        case BrushStyle::Striped: return {0.12f, 0.46f, Hex("#F3ECFF"), Hex("#FFFFFF"), false, 2};
        case BrushStyle::Classic: break;
    }
    return {0.12f, 0.45f, Hex("#FFF7F0"), Hex("#FFFFFF"), false, 1};
}

// One tilt pose: the brush root turned by euler degrees.
std::shared_ptr<const AnimationClip> Pose(const char* name, const Vector3& euler) {
    auto clip = std::make_shared<AnimationClip>(name);
    // A single key at time 0 holds the pose still at any playback time; the blend tree supplies
    // the movement between poses.
    clip->Rotation("", {{0.0f, euler}});
    return clip;
}

std::shared_ptr<const AnimatorController> TiltController() {
    // Built on the first call and handed to each can's Animator after that, so the poses exist
    // once however many cans there are.
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto sheet = std::make_shared<AnimatorController>();
        // These names must match the two given to the blend tree, which reads its position from
        // them.
        sheet->AddFloat("X").AddFloat("Y");
        BlendTree2D tilt("X", "Y");
        // Moving right leans the top right (a negative turn about z); moving up the
        // screen (+z) leans it forward.
        tilt.Add({0, 0}, Pose("Upright", {0, 0, 0}))
            .Add({1, 0}, Pose("Lean Right", {0, 0, -kTilt}))
            .Add({-1, 0}, Pose("Lean Left", {0, 0, kTilt}))
            .Add({0, 1}, Pose("Lean Forward", {kTilt, 0, 0}))
            .Add({0, -1}, Pose("Lean Back", {-kTilt, 0, 0}));
        sheet->AddBlendState("Tilt", std::move(tilt));
        return std::shared_ptr<const AnimatorController>(std::move(sheet));
    }();
    return shared;
}

}  // namespace

GameObject& BuildBrushModel(Scene& scene, BrushStyle style, Ref<Transform> parent, std::string name) {
    const Shape shape = ShapeOf(style);
    GameObject& root = scene.CreateGameObject(std::move(name), parent);
    GameObject& model = scene.CreateGameObject("Model", Ref<Transform>(&root.transform()));
    const Ref<Transform> at(&model.transform());

    Mesh bodyMesh = shape.roundBody ? MeshKit::Capsule(shape.radius, shape.height + shape.radius, 24, 6)
                                    : MeshKit::Cylinder(shape.radius, shape.height, 28);
    GameObject& body = Prop(scene, "Body", std::move(bodyMesh), Paint(shape.body), at);
    body.transform().SetLocalPosition({0, shape.height * 0.5f, 0});

    // The colour band: the second tinted part.
    Ref<MeshRenderer> band;
    for (int i = 0; i < shape.bands; ++i) {
        // Slightly wider than the body, so the ring stands proud and the two surfaces do not
        // flicker through each other.
        GameObject& ring = Prop(scene, "Band", MeshKit::Cylinder(shape.radius * 1.04f, shape.height * 0.16f, 28),
                                Paint(Color::white), at);
        // Rings sit at 0.3 and 0.58 of the height. Each is 0.16 of it tall, so two rings leave a
        // gap of 0.12 between them.
        ring.transform().SetLocalPosition({0, shape.height * (0.3f + 0.28f * float(i)), 0});
        // Only the first ring's renderer is kept, to become renderer2 below.
        if (!band) band = ring.GetComponent<MeshRenderer>();
    }

    // The rounded cap: the first tinted part.
    GameObject& cap = Prop(scene, "Cap", MeshKit::Sphere(shape.radius * 0.96f, 24, 12), Paint(Color::white), at);
    cap.transform().SetLocalPosition({0, shape.height, 0});
    cap.transform().SetLocalScale({1.0f, 0.75f, 1.0f});

    // The cap's top is 0.96 * 0.75 = 0.72 radii above the body, so a change to either factor must
    // be carried over here. The nozzle is 0.06 tall with its middle 0.02 above that top, so its
    // foot sinks 0.01 into the cap and shows no gap.
    const float nozzleY = shape.height + shape.radius * 0.72f + 0.02f;
    GameObject& nozzle = Prop(scene, "Nozzle", MeshKit::Cylinder(0.032f, 0.06f, 12), Paint(shape.trim), at);
    nozzle.transform().SetLocalPosition({0, nozzleY, 0});
    GameObject& tip = Prop(scene, "Nozzle Tip", MeshKit::Cylinder(0.012f, 0.05f, 8), Paint(Hex("#B8A9C9")), at);
    tip.transform().SetLocalPosition({0, nozzleY, -0.03f});
    // Turned to lie along z, the tip of length 0.05 runs from -0.005 to -0.055; that far end is
    // the hole.
    tip.transform().SetLocalEulerAngles({90, 0, 0});

    // The nozzle's hole sits at the brush root.
    const Quaternion lean = Quaternion::Euler(kLean, 0, 0);
    model.transform().SetLocalRotation(lean);
    // A model point h ends up at lean * h plus this position, so the negated, leaned hole lands on
    // the root's origin. The tilt poses turn the root, so the can swings about its hole and the
    // paint's starting point stays put. Move the tip and the -0.055 here must follow.
    model.transform().SetLocalPosition(-(lean * Vector3{0, nozzleY, -0.055f}));

    BrushAnimation& brush = root.AddComponent<BrushAnimation>();
    brush.animator = &root.AddComponent<Animator>(TiltController());
    brush.renderer = cap.GetComponent<MeshRenderer>();
    brush.renderer2 = band;
    return root;
}

std::vector<Ref<GameObject>> BuildBrushTemplates(Scene& scene) {
    GameObject& holder = scene.CreateGameObject("Brush Templates");
    // The inactive holder keeps its children out of the scene while they are built. Each brush is
    // switched off in its own right as well, so it does not depend on the holder to stay hidden.
    holder.SetActive(false);
    std::vector<Ref<GameObject>> templates;
    for (auto [style, name] : {std::pair{BrushStyle::Slim, "Slim Can"}, std::pair{BrushStyle::Chubby, "Chubby Can"},
                               std::pair{BrushStyle::Striped, "Striped Can"}}) {
        GameObject& brush = BuildBrushModel(scene, style, Ref<Transform>(&holder.transform()), name);
        brush.SetActive(false);
        templates.emplace_back(&brush);
    }
    return templates;
}

SprayCan BuildSprayCan(Scene& scene, Ref<Transform> parent) {
    GameObject& can = scene.CreateGameObject("Spray Can", parent);
    can.transform().SetPosition(kStartPosition);
    const Ref<Transform> at(&can.transform());

    GameObject& brush = BuildBrushModel(scene, BrushStyle::Classic, at, "Classic Can");
    // The model's nozzle faces back, (0, 0, -1); the same lean as the can's turns that to about
    // (0, -0.90, -0.44), down and a little towards the camera. Using kLean in both places keeps
    // the spray in line with the drawn nozzle.
    const Vector3 sprayDirection = Quaternion::Euler(kLean, 0, 0) * Vector3::back;
    // Left at the can's origin, where the brush root and therefore the drawn hole are too.
    GameObject& nozzle = scene.CreateGameObject("Nozzle", at);
    GameObject& end = scene.CreateGameObject("Spray End", at);
    // The direction has length 1, so the end point lies one unit from the start.
    end.transform().SetLocalPosition(sprayDirection);

    GameObject& mistObject = scene.CreateGameObject("Spray Mist", at);
    // Turns the mist's forward axis onto the spray direction, so the particles follow the line
    // from start to end.
    mistObject.transform().SetLocalRotation(Quaternion::LookRotation(sprayDirection));
    ParticleSystem& mist = ParticlePresets::SprayMist(mistObject, Color::white);

    AudioSource& hiss = can.AddComponent<AudioSource>();
    hiss.clip = Sounds().spray;
    // The hiss must stay silent until it is asked for, and it loops because a spray can last
    // longer than the clip.
    hiss.playOnAwake = false;
    hiss.SetLoop(true);

    // Before the spray: on a press's frame the can is in place before the spray takes its offset.
    SprayGrip& grip = can.AddComponent<SprayGrip>();
    Spray& spray = can.AddComponent<Spray>();
    grip.spray = &spray;
    spray.particleSystem = &mist;
    spray.height = kHoverHeight;
    // The sphere and the decal share one radius; changing only one would make them disagree about
    // the size of the spot.
    spray.sphere.radius = kPaintRadius;
    spray.decal.radius = kPaintRadius;
    spray.start = &nozzle.transform();
    spray.end = &end.transform();
    spray.layerMask = LayerMask::Layer(Layers::Default);
    spray.min = kBoundsMin;
    spray.max = kBoundsMax;
    spray.maskMatrix = LayerMask::Layer(Layers::Register("Box"));
    spray.sound = &hiss;
    // The classic can goes through InitNewBrush once the spray's other fields above are filled.
    if (BrushAnimation* model = brush.GetComponent<BrushAnimation>()) spray.InitNewBrush(*model);

    can.AddComponent<MistOnPress>().mist = &mist;
    return {Ref<Spray>(&spray), Ref<GameObject>(&brush), Ref<ParticleSystem>(&mist), Ref<SprayGrip>(&grip)};
}

}  // namespace bindery::content
