/*
 * Turns a held finger into paint. Each frame Update moves the can with the finger, casts a ray
 * from start along the direction fixed in Awake, and where it hits stamps either a coloured sphere
 * or a picture decal, as isDecal says. A hit also asks GameState to react, and the cells along the
 * ray are triggered. oldPos carries the smoothed paint point from frame to frame, so strokes stay
 * joined, while currentPos trails the can to give the brush model its tilt.
 */
#include "game/tools/painting/spray/Spray.h"

#include <algorithm>

#include "engine/core/Bitmap.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "game/core/PrefKeys.h"
#include "game/core/audio/MuteFlag.h"
#include "game/play/GameState.h"
#include "game/play/notebook/TriggerBox.h"

namespace bindery {

using engine::Vector3;

namespace {

// The first finger still on the screen, or nullptr.
const engine::Finger* FirstFinger() {
    for (const engine::Finger& finger : engine::Input::Fingers())
        if (!finger.up) return &finger;
    return nullptr;
}

void Tint(engine::Renderer* renderer, int slot, const engine::Color& color) {
    if (!renderer) return;
    const auto& materials = renderer->materials();
    if (slot < 0 || slot >= static_cast<int>(materials.size()) || !materials[size_t(slot)]) return;
    materials[size_t(slot)]->color = color;
}

}  // namespace

void Spray::Awake() {
    defaultPos = transform().Position();
    camera = engine::Camera::main();
    // Taken once in world space: this class moves and scales the can but does not turn it. If
    // either end is missing, direction keeps its earlier value.
    if (start && end) direction = Vector3::Normalize(end->Position() - start->Position());
}

void Spray::Init(const engine::Color& color) {
    // Choosing a colour ends picture mode, which InitDecal began.
    isDecal = false;
    sphere.color = color;
    if (engine::ParticleSystem* mist = particleSystem.Get()) mist->SetStartColor(color);
    Tint(renderer.Get(), index, color);
    Tint(render2.Get(), index2, color);
    // A punch still running ends first, so quick taps never leave the can grown.
    punch.Kill(true);
    punch = engine::DOPunchScale(transform(), {0.2f, 0.2f, 0.2f}, 0.25f, 10, 1.0f).SetEase(engine::Ease::Linear);
}

// Replaces the whole sphere, mask and colour included, so a mask set earlier through PaintThrough
// has to be set again. isDecal stays as it was.
void Spray::Init(const engine::PaintSphere& paintSphere) { sphere = paintSphere; }

void Spray::PaintThrough(engine::PaintMask* mask) {
    // Both stamps get the mask, so switching between colour and picture keeps it.
    sphere.mask = mask;
    decal.mask = mask;
}

void Spray::InitDecal(std::shared_ptr<engine::Texture> texture) {
    isDecal = true;
    std::shared_ptr<const engine::Bitmap> picture;
    if (texture) picture = std::make_shared<const engine::Bitmap>(texture->ToImage());
    decal.blendMode = engine::PaintBlendMode::ReplaceCustom(engine::Color::white, std::move(picture),
                                                             {true, true, true, false});
}

void Spray::Test(const engine::GameObject& brushTemplate) {
    engine::GameObject& copy = engine::Instantiate(brushTemplate, engine::Ref<engine::Transform>(&transform()));
    copy.SetActive(true);
    if (BrushAnimation* model = copy.GetComponentInChildren<BrushAnimation>(true)) InitNewBrush(*model);
}

// Later tints and tilts go to this model. It is not tinted here, so it keeps its own colour until
// the next Init with a colour.
void Spray::InitNewBrush(BrushAnimation& model) {
    brushAnimation = &model;
    renderer = model.renderer;
    render2 = model.renderer2;
    index = model.index;
    index2 = model.index2;
}

void Spray::ChangeTime(float t) {
    engine::Image* timer = image.Get();
    if (!timer) return;
    // The timer's parent is hidden as well at 0, so that no empty frame is left on the screen.
    if (engine::Ref<engine::Transform> parent = timer->transform().Parent()) parent->gameObject().SetActive(t > 0.0f);
    timer->fillAmount = t;
}

void Spray::ResetDefaultPos() {
    if (BrushAnimation* model = brushAnimation.Get()) model->SetAnimation(0.0f, 0.0f);
    transform().SetPosition(defaultPos);
}

void Spray::Update() {
    const engine::Finger* finger = FirstFinger();
    if (!finger || engine::UI::IsUsedByTouch()) {
        if (engine::ParticleSystem* mist = particleSystem.Get()) mist->Stop();
        SetHiss(false);
        return;
    }
    engine::Camera* eye = camera.Get();
    engine::RaycastHit fingerHit;
    if (!eye || !engine::Physics::Raycast(
                    eye->ScreenPointToRay({finger->screenPosition.x, finger->screenPosition.y, 0.0f}), fingerHit)) {
        SetHiss(false);
        return;
    }
    const bool pressBegan = engine::Input::GetMouseButtonDown(0);
    // Comes before the spray ray, which starts from wherever start is after the move.
    Follow(fingerHit.point, pressBegan);

    engine::RaycastHit sprayHit;
    const bool hit = start && engine::Physics::Raycast(engine::Ray(start->Position(), direction), sprayHit,
                                                       RayLength, layerMask);
    // oldPos has to keep up here, or the first stroke once painting is allowed would run from a
    // stale point.
    if (hit && !GameState::CanPaint) {
        // The can still moves and tilts, and the paint point keeps up, but nothing is painted.
        oldPos = sprayHit.point;
        SetHiss(false);
        return;
    }
    if (hit) PaintAt(sprayHit.point, sprayHit.normal, fingerHit.point, pressBegan);
    SetHiss(hit);
    // Runs even when the spray ray hit nothing, since the sweep tests its own layers.
    SweepCells();
}

void Spray::Follow(const Vector3& fingerPoint, bool pressBegan) {
    // Keeps the gap between can and finger from the press on, so the can does not jump to the
    // finger. With the can at x 1.0 and a press at 0.4 the offset is 0.6; a finger at 0.9 then
    // puts the can at 1.5, before clamping.
    if (pressBegan) offset = transform().Position() - fingerPoint;
    const Vector3 can{std::clamp(fingerPoint.x + offset.x, min.x, max.x), std::clamp(height, min.y, max.y),
                      std::clamp(fingerPoint.z + offset.z, min.z, max.z)};
    transform().SetPosition(can);
    if (BrushAnimation* model = brushAnimation.Get()) {
        // Normalize reads anything no longer than 1e-5 as no motion.
        const Vector3 towards = Vector3::Normalize((can - currentPos) * 10.0f);
        model->SetAnimation(towards.x, towards.z);
        // Updated after the tilt is set. It closes only a deltaTime share of the gap per frame,
        // about 1/60 at 60 frames a second, so the model stays tilted for a while after the can
        // stops.
        currentPos = Vector3::Lerp(currentPos, can, engine::Time::deltaTime);
    }
}

void Spray::PaintAt(const Vector3& hitPoint, const Vector3& hitNormal, const Vector3& fingerPoint,
                    bool pressBegan) {
    // A new press starts at its own hit point; otherwise a stroke would be drawn from where the
    // last one ended.
    if (pressBegan) oldPos = hitPoint;
    oldPos = Vector3::Lerp(oldPos, hitPoint, Smoothing);
    // The stamp faces into the surface.
    const engine::Quaternion rotation = engine::Quaternion::LookRotation(-hitNormal, Vector3::up);
    if (Vector3::Distance(oldPos, fingerPoint) > StrokeDistance) {
        // A stroke: stamps that close in on the hit point, the first at the smoothed point.
        const float n = StampsPerUnit * Vector3::Distance(oldPos, hitPoint);
        // Each step covers k/n of the gap that is left, not of the whole. With n = 3 the first
        // stamp stays put, the second covers 1/3 and the third 2/3 of the rest, ending 7/9 of the
        // way; the next frame goes on from there. With n = 0 no step runs, so nothing is divided
        // by zero.
        for (int k = 0; static_cast<float>(k) < n; ++k) {
            oldPos = Vector3::Lerp(oldPos, hitPoint, static_cast<float>(k) / n);
            Stamp(oldPos, rotation);
        }
    } else {
        Stamp(hitPoint, rotation);
    }
    // onPaint fires once, at the first paint, and not again while firstCol stays set.
    if (!firstCol) {
        firstCol = true;
        onPaint.Invoke();
    }
    React();
}

void Spray::Stamp(const Vector3& position, const engine::Quaternion& rotation) const {
    if (isDecal)
        decal.Paint(position, rotation, false);
    else
        sphere.Paint(position, rotation, false);
}

void Spray::React() const {
    GameState* state = GameState::Instance();
    // Casts a ray of its own against layerReact, so painting outside those layers brings no
    // reaction.
    if (!state || !start || !engine::Physics::Raycast(engine::Ray(start->Position(), direction), RayLength, layerReact))
        return;
    // The sphere's colour is compared even while the decal does the painting.
    if (sphere.color == state->GetColorRequire())
        state->Cheer();
    else
        state->Sad();
}

void Spray::SweepCells() const {
    if (!start) return;
    // The sweep is as wide as the paint sphere, so cells beside the centre line are triggered too.
    for (const engine::RaycastHit& hit :
         engine::Physics::SphereCastAll(start->Position(), sphere.radius, direction, RayLength, maskMatrix))
        if (engine::Collider* cell = hit.collider.Get())
            if (TriggerBox* box = cell->GetComponent<TriggerBox>()) box->Trigger();
}

void Spray::SetHiss(bool on) {
    engine::AudioSource* hiss = sound.Get();
    // Called every frame, so an unchanged state must return here, or the sound would start over
    // each time. The mute setting is read only when the hiss starts.
    if (!hiss || hiss->isPlaying() == on) return;
    if (!on) {
        hiss->Stop();
        return;
    }
    hiss->SetMute(MuteFlag::Read(PrefKeys::Sound));
    hiss->SetLoop(true);
    hiss->Play();
}

}  // namespace bindery
