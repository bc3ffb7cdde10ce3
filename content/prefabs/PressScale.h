#pragma once
// Scene wiring of every button: it dips a little under the finger and springs back when
// let go, so each press is felt. Added to each button of a scene once the scene is built
// (templates too, so cloned items press the same way); each copy follows its own button.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace bindery::content {

class PressScale : public engine::Behaviour<PressScale> {
public:
    static constexpr float Dip = 0.92f;          // of the button's size, while pressed
    static constexpr float DownSeconds = 0.08f;
    static constexpr float UpSeconds = 0.2f;     // with a small overshoot

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Pressed(bool down);

    engine::Vector3 rest = engine::Vector3::zero;  // its size when last pressed
    engine::ListenerId listener = 0;
    engine::TweenHandle motion;
};

// Every button of the scene, active or not, gets a PressScale (once).
void AddPressFeedback(engine::Scene& scene);

}  // namespace bindery::content
