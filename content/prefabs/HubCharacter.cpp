/*
 * Builds the hub's bunny from spheres and capsules, gives it idle and walking clips, and lays out
 * the points it can stroll to. The clips find their targets by name, so the part names in the
 * builder and in the clips have to stay the same, as do the rest positions. A bool named "Walk"
 * moves the animator between the two states. The root carries the Character and its place in the
 * room, while the model below it carries the Animator, so the clips' local keys leave the root's
 * travel alone.
 */
#include "content/prefabs/HubCharacter.h"

#include <memory>
#include <string>

#include "content/prefabs/HubRooms.h"
#include "content/prefabs/Props.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshKit.h"

namespace bindery::content {

using namespace engine;

namespace {

// Paired with kStep: in the walk clip the planted foot moves back 1 unit in 0.25 s, which is 4
// units a second and cancels this speed. Change one without the other and the feet slide.
constexpr float kWalkSpeed = 4.0f;
constexpr float kStep = 0.5f;  // seconds of one stride (both feet)

// The first entry is also where the bunny starts.
const Vector3 kWaypoints[] = {
    {-3, kFloorY, -3.0f}, {-10, kFloorY, -5.0f}, {-22, kFloorY, -2.0f}, {8, kFloorY, -1.5f},
    {14, kFloorY, -6.0f},  {24, kFloorY, -3.5f},  {0, kFloorY, -7.0f}, {-16, kFloorY, -7.5f},
};

GameObject& Part(Scene& scene, const char* name, Mesh mesh, const char* color, Transform& parent, const Vector3& at,
                 const Vector3& scale = Vector3::one) {
    GameObject& part = Prop(scene, name, std::move(mesh), Paint(Hex(color)), Ref<Transform>(parent));
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalScale(scale);
    return part;
}

// Built on the first call and shared afterwards, so later characters reuse the same const clips
// and states.
std::shared_ptr<const AnimatorController> WalkController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto idle = std::make_shared<AnimationClip>("Idle", 2.0f, true);
        // Idle also keys the parts it keeps still. That brings feet and arms back to rest when a
        // walk is cut off in mid-stride.
        idle->Scale("Body", {{0, {1, 1.05f, 0.95f}}, {1.0f, {1.04f, 1.0f, 0.99f}}, {2.0f, {1, 1.05f, 0.95f}}})
            .Position("Body", {{0, {0, 1.75f, 0}}, {2.0f, {0, 1.75f, 0}}})
            .Position("Head", {{0, {0, 3.5f, 0}}, {1.0f, {0, 3.42f, 0}}, {2.0f, {0, 3.5f, 0}}})
            .Position("Foot L", {{0, {-0.55f, 0.3f, 0}}, {2.0f, {-0.55f, 0.3f, 0}}})
            .Position("Foot R", {{0, {0.55f, 0.3f, 0}}, {2.0f, {0.55f, 0.3f, 0}}})
            .Rotation("Arm L", {{0, {0, 0, 20}}, {2.0f, {0, 0, 20}}})
            .Rotation("Arm R", {{0, {0, 0, -20}}, {2.0f, {0, 0, -20}}});
        // Half a stride: 0.25 s. Each foot spends one half on the floor sliding from z 0.5 to -0.5
        // and the other swinging forward through y 0.8, with the right foot half a stride behind
        // the left. Body and head rise 0.2 together at 0.125 s and 0.375 s, when one foot passes
        // the other.
        const float h = kStep / 2;
        auto walk = std::make_shared<AnimationClip>("Walk", kStep, true);
        walk->Scale("Body", {{0, {1, 1.05f, 0.95f}}, {kStep, {1, 1.05f, 0.95f}}})
            .Position("Foot L", {{0, {-0.55f, 0.3f, 0.5f}}, {h / 2, {-0.55f, 0.3f, 0}},
                                  {h, {-0.55f, 0.3f, -0.5f}}, {h * 1.5f, {-0.55f, 0.8f, 0}}, {kStep, {-0.55f, 0.3f, 0.5f}}})
            .Position("Foot R", {{0, {0.55f, 0.3f, -0.5f}}, {h / 2, {0.55f, 0.8f, 0}}, {h, {0.55f, 0.3f, 0.5f}},
                                 {h * 1.5f, {0.55f, 0.3f, 0}}, {kStep, {0.55f, 0.3f, -0.5f}}})
            .Position("Body", {{0, {0, 1.75f, 0}}, {h / 2, {0, 1.95f, 0}}, {h, {0, 1.75f, 0}}, {h * 1.5f, {0, 1.95f, 0}},
                               {kStep, {0, 1.75f, 0}}})
            .Position("Head", {{0, {0, 3.5f, 0}}, {h / 2, {0, 3.7f, 0}}, {h, {0, 3.5f, 0}}, {h * 1.5f, {0, 3.7f, 0}},
                               {kStep, {0, 3.5f, 0}}})
            .Rotation("Arm L", {{0, {-30, 0, 20}}, {h, {30, 0, 20}}, {kStep, {-30, 0, 20}}})
            .Rotation("Arm R", {{0, {30, 0, -20}}, {h, {-30, 0, -20}}, {kStep, {30, 0, -20}}});
        auto sheet = std::make_shared<AnimatorController>();
        sheet->AddBool("Walk");
        sheet->AddState("Idle", idle);
        sheet->AddState("Walk", walk);
        sheet->AddTransition("Idle", "Walk").IfTrue("Walk").Duration(0.12f);
        sheet->AddTransition("Walk", "Idle").IfFalse("Walk").Duration(0.2f);
        return std::shared_ptr<const AnimatorController>(std::move(sheet));
    }();
    return shared;
}

}  // namespace

CharacterManager& BuildCharacter(Scene& scene) {
    GameObject& root = scene.CreateGameObject("Character");
    root.transform().SetPosition(kWaypoints[0]);
    root.transform().SetEulerAngles({0, 180, 0});  // it greets the player before its first stroll
    GameObject& model = scene.CreateGameObject("Model", Ref<Transform>(root.transform()));
    Transform& m = model.transform();
    // The soles end about level with the root: 0.3 - 0.45 * 0.7 = -0.015. A waypoint at floor
    // height therefore puts the feet on the floor.
    Part(scene, "Foot L", MeshKit::Sphere(0.45f, 14, 10), "#F2D4DE", m, {-0.55f, 0.3f, 0}, {1, 0.7f, 1.3f});
    Part(scene, "Foot R", MeshKit::Sphere(0.45f, 14, 10), "#F2D4DE", m, {0.55f, 0.3f, 0}, {1, 0.7f, 1.3f});
    GameObject& body = Part(scene, "Body", MeshKit::Sphere(1.2f, 24, 16), "#FFF4F7", m, {0, 1.75f, 0}, {1, 1.05f, 0.95f});
    // Parented to the body so that it follows the breathing and bobbing, as the ears and face
    // follow the head.
    Part(scene, "Belly", MeshKit::Sphere(0.7f, 18, 12), "#FBE1EA", body.transform(), {0, -0.1f, 0.75f}, {1, 1, 0.5f});
    GameObject& head = Part(scene, "Head", MeshKit::Sphere(1.05f, 24, 16), "#FFF4F7", m, {0, 3.5f, 0});
    Transform& h = head.transform();
    Part(scene, "Ear L", MeshKit::Capsule(0.3f, 1.8f, 12, 5), "#FFF4F7", h, {-0.45f, 1.3f, -0.1f}, {1, 1, 0.6f})
        .transform()
        .SetLocalEulerAngles({0, 0, 12});
    Part(scene, "Ear R", MeshKit::Capsule(0.3f, 1.8f, 12, 5), "#FFF4F7", h, {0.45f, 1.3f, -0.1f}, {1, 1, 0.6f})
        .transform()
        .SetLocalEulerAngles({0, 0, -12});
    Part(scene, "Inner Ear L", MeshKit::Capsule(0.15f, 1.2f, 10, 4), "#F7B7C4", h, {-0.47f, 1.3f, 0.08f}, {1, 1, 0.5f})
        .transform()
        .SetLocalEulerAngles({0, 0, 12});
    Part(scene, "Inner Ear R", MeshKit::Capsule(0.15f, 1.2f, 10, 4), "#F7B7C4", h, {0.47f, 1.3f, 0.08f}, {1, 1, 0.5f})
        .transform()
        .SetLocalEulerAngles({0, 0, -12});
    Part(scene, "Eye L", MeshKit::Sphere(0.13f, 10, 8), "#4A3F55", h, {-0.38f, 0.1f, 0.95f});
    Part(scene, "Eye R", MeshKit::Sphere(0.13f, 10, 8), "#4A3F55", h, {0.38f, 0.1f, 0.95f});
    Part(scene, "Cheek L", MeshKit::Sphere(0.2f, 10, 8), "#F7B7C4", h, {-0.62f, -0.22f, 0.8f}, {1, 0.6f, 0.4f});
    Part(scene, "Cheek R", MeshKit::Sphere(0.2f, 10, 8), "#F7B7C4", h, {0.62f, -0.22f, 0.8f}, {1, 0.6f, 0.4f});
    Part(scene, "Nose", MeshKit::Sphere(0.1f, 10, 8), "#F29BB6", h, {0, -0.1f, 1.02f});
    // Each arm is an empty pivot at the shoulder with the paw hanging below it, so the clips'
    // rotations swing the paw from the shoulder. side[4] is the letter after "Arm ", giving x
    // -1.15 for L and 1.15 for R.
    for (const char* side : {"Arm L", "Arm R"}) {
        const float x = side[4] == 'L' ? -1.15f : 1.15f;
        GameObject& arm = scene.CreateGameObject(side, Ref<Transform>(m));
        arm.transform().SetLocalPosition({x, 2.2f, 0});
        Part(scene, "Paw", MeshKit::Capsule(0.25f, 1.0f, 10, 4), "#FFF4F7", arm.transform(), {x * 0.15f, -0.4f, 0});
    }
    model.AddComponent<Animator>(WalkController());

    Character& character = root.AddComponent<Character>();
    character.speed = kWalkSpeed;

    GameObject& spots = scene.CreateGameObject("Waypoints");
    CharacterManager& manager = spots.AddComponent<CharacterManager>();
    int index = 0;
    for (const Vector3& at : kWaypoints) {
        GameObject& point = scene.CreateGameObject("Waypoint " + std::to_string(index++), Ref<Transform>(spots.transform()));
        point.transform().SetPosition(at);
        manager.wp.emplace_back(point.transform());
    }
    manager.character = character;
    return manager;
}

}  // namespace bindery::content
