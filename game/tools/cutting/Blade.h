#pragma once
// Blade: the cutter of the cut phase. A tap on the screen (not on the UI) drops the
// blade while it is ready: every piece under `parent` is sliced along the blade's
// plane, one after another, the cut-off strips are thrown clear and shrink away, and
// the paper turns its next edge under the blade. The blade's material shows whether
// it is ready (`perfect`) or busy (`prepare`); after the paper's last direction it
// reports onCutAll and fades out for good.
//
// The plane's normal is the blade's forward axis; the piece behind it (the negative
// side) is the strip cut off.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/tools/cutting/Paper.h"

namespace bindery {

class Blade : public engine::Behaviour<Blade> {
public:
    static constexpr float ShrinkSeconds = 3.0f;  // a cut-off strip is gone after this
    static constexpr float RearmSeconds = 0.75f;  // prepare back to perfect once the slices are done
    static constexpr float DipSeconds = 0.25f;    // down, and as long back up

    std::vector<engine::Ref<engine::GameObject>> targets;  // this tap's pieces
    engine::Ref<engine::Transform> parent;                 // its children are the pieces
    bool canCut = false;
    float delay = 0.15f;
    float delayStep = 0.04f;
    engine::Ref<Paper> paper;
    engine::Ref<engine::Renderer> renderer;  // its material's colour shows readiness
    engine::Color prepare;
    engine::Color perfect;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Vector2 customForce;  // x: speed away from the blade's forward; y: upward speed
    engine::AudioClip cutAudio;
    engine::Event<> onCut;
    engine::Event<> onCutAll;
    engine::Event<> onPerfect;
    bool isDone = false;

    // One tap; refused while arriving, cutting or done.
    void Cut();
    // Slices one piece by the blade's plane (nothing without a Sliceable).
    void Cut(engine::GameObject& target);
    void UpdateList();
    void UpdateRender();

    void Refs(engine::RefVisitor& visit) override {
        visit(parent, paper, renderer, particle);
        for (auto& target : targets) visit(target);
    }

protected:
    void Start() override;  // the arrival
    void Update() override;

private:
    void SliceStep(size_t i);
    // The blade's own copy of its material; nullptr without a renderer.
    engine::Material* Look();
    engine::TweenHandle FadeTo(const engine::Color& color, float duration);
};

}  // namespace bindery
