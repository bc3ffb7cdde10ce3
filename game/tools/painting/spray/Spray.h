#pragma once
// Spray: the spray can of the gameplay scene. While a finger is down the can follows
// it in a horizontal plane above the notebook; paint is stamped where a fixed ray from
// the nozzle meets the surface below, the coverage cells under the nozzle are counted,
// and while the nozzle points at the reaction area the requirement badge cheers or
// frowns at the chosen colour (through GameState). A brush model under the can tilts
// towards the motion and wears the colour.
//
// Level play shows and hides the can, allows painting through GameState::CanPaint,
// switches it to decal mode for stencils that print a picture and drives the lift
// timer; the palette chooses the colour and the brush reward the brush model.
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/paint/PaintDecal.h"
#include "engine/paint/PaintSphere.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/play/SprayApi.h"
#include "game/tools/painting/spray/BrushAnimation.h"

namespace bindery {

class Spray : public engine::Behaviour<Spray, SprayApi> {
public:
    static constexpr float RayLength = 10.0f;       // spray, reaction and coverage reach
    static constexpr float Smoothing = 0.1f;        // how fast the paint point follows the nozzle
    static constexpr float StrokeDistance = 0.2f;   // paint point this far from the finger: a stroke
    static constexpr float StampsPerUnit = 20.0f;   // stamps of a stroke per unit it closes in

    // --- fields, in the order the scene lists them ---------------------------------
    engine::Ref<engine::ParticleSystem> particleSystem;  // the visible mist, in the paint colour
    float height = 1.0f;  // world y the can moves at
    engine::PaintSphere sphere;  // colour mode brush
    engine::PaintDecal decal;    // decal mode stamp
    engine::Ref<engine::Transform> start;  // the nozzle
    engine::Ref<engine::Transform> end;    // a point further along the spray
    engine::LayerMask layerMask;           // what the spray paints on
    engine::Vector3 direction;             // unit spray direction, taken when created
    engine::Ref<engine::Camera> camera;    // the main camera, taken when created
    engine::Ref<engine::Renderer> renderer;  // the brush model's parts to tint; either may be absent
    engine::Ref<engine::Renderer> render2;
    int index = 0;
    int index2 = 0;
    engine::Vector3 currentPos;  // lags behind the can; feeds the tilt
    engine::Ref<BrushAnimation> brushAnimation;  // the current brush model, may be absent
    engine::Vector3 max{10.0f, 10.0f, 10.0f};  // per-axis bounds of the can
    engine::Vector3 min{-10.0f, -10.0f, -10.0f};
    engine::Vector3 offset;  // can minus finger point, taken when a press begins
    engine::Vector3 oldPos;  // the smoothed paint point
    bool firstCol = false;   // set at the first stamp
    engine::Event<> onPaint;  // once, at the first stamp
    engine::LayerMask maskMatrix;  // the coverage cells
    engine::LayerMask layerReact;  // the reaction area
    engine::Vector3 defaultPos;    // where the scene put the can
    engine::Ref<engine::Image> image;  // the lift timer (radial fill); its parent shows it
    bool isDecal = false;
    // The hiss, looped while paint goes on; muted with the stored sound setting.
    engine::Ref<engine::AudioSource> sound;

    // Paint in a colour (back to colour mode), tint the mist and the brush, and punch
    // the can.
    void Init(const engine::Color& color);
    // Replaces the colour brush.
    void Init(const engine::PaintSphere& paintSphere);
    // Decal mode: the texture's red, green and blue replace the cover's, alpha stays.
    void InitDecal(std::shared_ptr<engine::Texture> texture) override;
    void PaintThrough(engine::PaintMask* mask) override;
    // A claimed brush: a copy of the template under the can becomes the brush model.
    void Test(const engine::GameObject& brushTemplate);
    void InitNewBrush(BrushAnimation& model);
    void ChangeTime(float t) override;
    void ResetDefaultPos() override;

    void Refs(engine::RefVisitor& visit) override {
        visit(particleSystem, sphere.mask, decal.mask, start, end, camera, renderer, render2, brushAnimation, image,
              sound);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    // Moves the can after the finger point and tilts the brush towards the motion.
    void Follow(const engine::Vector3& fingerPoint, bool pressBegan);
    // Paint, first-stamp event and reaction for a spray ray that met the surface.
    void PaintAt(const engine::Vector3& hitPoint, const engine::Vector3& hitNormal,
                 const engine::Vector3& fingerPoint, bool pressBegan);
    void Stamp(const engine::Vector3& position, const engine::Quaternion& rotation) const;
    void React() const;
    void SweepCells() const;
    void SetHiss(bool on);

    engine::TweenHandle punch;
};

}  // namespace bindery
