#pragma once
// Scene wiring of the spray can: where the can is when a press begins. The spray keeps
// the can's offset from the finger's point for the whole press, so this decides where
// the paint lands: the can is put where its nozzle's mark falls `lift` up the screen
// from the finger, on the surface being painted, and the finger's ray meets one flat
// plane above everything (cover, coverage cells, reaction area, desk), so the can never
// jumps as the finger crosses an edge. It runs before the spray on the press's frame
// (it is added to the can first), and its plane is there only while the can is.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bindery {
class Spray;
}

namespace bindery::content {

class SprayGrip : public engine::Behaviour<SprayGrip> {
public:
    engine::Ref<Spray> spray;
    engine::Ref<engine::GameObject> fingerPlane;  // a wide collider that the finger's ray meets first
    float surfaceY = 0.09f;  // height of the surface the mark lands on (the cover's top)
    float lift = 0.2f;       // world units up the screen (+z) from the finger to the mark

    void Refs(engine::RefVisitor& visit) override { visit(spray, fingerPlane); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// The plane the finger's ray meets while the can is out: at `height`, wide enough for
// every place a finger can reach on the screen, on a layer of its own; inactive.
engine::GameObject& BuildFingerPlane(engine::Scene& scene, float height);

}  // namespace bindery::content
