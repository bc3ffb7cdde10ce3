/*
 * Puts the spray can where its paint will land next to a fresh press, and switches the finger
 * plane on and off together with the grip. Update works backwards: it casts the finger's ray onto
 * the painted surface, shifts the hit by lift, then goes back along the spray direction to the
 * can's height.
 */
#include "content/prefabs/SprayGrip.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/tools/painting/spray/Spray.h"

namespace bindery::content {

using engine::Vector3;

void SprayGrip::OnEnable() {
    if (engine::GameObject* plane = fingerPlane.Get()) plane->SetActive(true);
}

void SprayGrip::OnDisable() {
    if (engine::GameObject* plane = fingerPlane.Get()) plane->SetActive(false);
}

void SprayGrip::Update() {
    Spray* can = spray.Get();
    engine::Camera* eye = engine::Camera::main();
    if (!can || !eye) return;
    for (const engine::Finger& finger : engine::Input::Fingers()) {
        // The spray follows the first finger still down; only its press places the can.
        if (finger.up) continue;
        // A finger already held ends the search, so a second finger pressed meanwhile never moves
        // the can.
        if (!finger.down || engine::UI::IsFingerUsedByUI(finger.index)) return;
        const engine::Ray ray = eye->ScreenPointToRay({finger.screenPosition.x, finger.screenPosition.y, 0.0f});
        float along = 0.0f;
        if (!engine::Plane(Vector3::up, Vector3(0.0f, surfaceY, 0.0f)).Raycast(ray, along)) return;
        const Vector3 mark = ray.GetPoint(along) + Vector3(0.0f, 0.0f, lift);
        // Back from the mark along the spray to the can's height.
        const Vector3 towards = can->direction;
        if (towards.y > -1e-3f) return;  // a can that does not spray downwards has no grip
        // With surfaceY 0.09, a can height of 0.59 and towards.y of -0.5, reach is 1 and the can
        // ends exactly at y 0.59.
        const float reach = (surfaceY - can->height) / towards.y;
        can->transform().SetPosition(mark - towards * reach);
        return;
    }
}

engine::GameObject& BuildFingerPlane(engine::Scene& scene, float height) {
    engine::GameObject& plane = scene.CreateGameObject("Finger Plane");
    plane.layer = engine::Layers::Register("Finger");
    plane.transform().SetPosition({0.0f, height, 0.5f});
    plane.AddComponent<engine::BoxCollider>().size = {12.0f, 0.002f, 12.0f};
    // Left off until OnEnable of the grip holding it switches it on.
    plane.SetActive(false);
    return plane;
}

}  // namespace bindery::content
