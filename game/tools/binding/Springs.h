#pragma once
// The spiral spring, wound through the punched holes while a finger stays on the
// screen: a full winding is 3 s of holding (it pauses, keeping its progress, whenever
// the finger lifts; touches on the UI do not count). From 0.8 it finishes by itself in
// 0.5 s, marks the level won and ties itself to the notebook; a finger lifted after 0.8
// opens the sparkle offer once. The winding pulses a medium haptic nine times.
//
//   idle -> winding while held -> automatic from 0.8 (0.5 s) -> done (isWin)
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace bindery {

class Springs : public engine::Behaviour<Springs> {
public:
    static constexpr float WindSeconds = 3.0f;   // holding time of a full winding
    static constexpr float AutoFrom = 0.8f;      // winding that finishes by itself
    static constexpr float AutoSeconds = 0.5f;
    static constexpr float FirstPulse = 0.06f;
    static constexpr float PulseStep = 0.116f;

    engine::Vector3 defaultPos;  // world position of the unwound spring
    engine::Vector3 defaultRot;  // local Euler angles of the unwound spring
    float maxZ = 1.0f;           // world Z travel at full winding
    float maxRot = 360.0f;       // turn about local Y at full winding, degrees
    bool isInitialize = false;
    float maxRatio = FirstPulse;  // the next winding that pulses; never reset
    float amountSpring = 0.0f;
    engine::Ref<engine::GameObject> tutorial;  // the hold-to-wind hint
    bool isAuto = false;
    bool isShow = true;

    // The pose of winding value (0..1), and at most one haptic pulse.
    void OnChangeValue(float value);
    // The current pose becomes the unwound one.
    void Bake();

    void Refs(engine::RefVisitor& visit) override { visit(tutorial); }

protected:
    void Awake() override;
    void Update() override;

private:
    // The spring's rig goes under the notebook, so it travels with it.
    void TieToNotebook();
};

}  // namespace bindery
