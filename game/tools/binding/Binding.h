#pragma once
// The punch machine. Show slides it in and brings out the force bar; the bar's one tap
// sets the punch score and starts the legs: each closes in turn (delayBind apart, in
// durationBind), cuts its hole into the notebook's cover (and the pages under it) with
// a burst, a light haptic and the punch sound, and reopens. When the last has reopened
// the machine hides: the cover's collider takes the punched mesh, the machine slides
// out, onHide is raised and the force bar shrinks away.
//
//   hidden -> Show -> waiting for the tap -> punching -> Hide -> inactive
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/play/notebook/NoteBookController.h"
#include "game/tools/binding/Area.h"
#include "game/tools/binding/BindLeg.h"
#include "game/tools/binding/ForceBar.h"

namespace bindery {

class Binding : public engine::Behaviour<Binding> {
public:
    static inline const engine::Vector3 OpenLeg{-41.752f, 0.0f, 0.0f};  // the legs' authored pose
    static constexpr float BarShrinkSeconds = 0.25f;

    engine::Vector3 posShow;
    engine::Vector3 posHide;
    float duration = 0.5f;
    float durationBind = 0.25f;
    float delayBind = 0.15f;
    std::vector<engine::Ref<BindLeg>> binds;  // punched in this order; at least one
    engine::Ref<NoteBookController> noteBookController;
    engine::Ref<ForceBar> forceBar;
    engine::Event<> onHide;
    engine::AudioClip bindClip;
    // Parts of the notebook under the cover that the heads go through as well (the
    // block of pages), so a punched hole shows the desk.
    std::vector<engine::Ref<engine::GameObject>> pages;

    // Score bands of a tap.
    static constexpr float GoodMin = 0.8f, GoodMax = 0.9f;
    static constexpr float FailMin = 0.1f, FailMax = 0.6f;

    void Show();
    void DoIt();
    void Hide();
    // The force bar's answer: the punch score, then the legs.
    void OnChooseArea(AreaType type);

    void Refs(engine::RefVisitor& visit) override { visit(binds, noteBookController, forceBar, pages); }

private:
    void Punch(int i);
};

}  // namespace bindery
