/*
 * Runs a sticker that is dragged on screen and stamped onto the cover beneath it. Init lists and
 * selects it; from then on Update casts a ray through its screen position each frame and stamps a
 * preview where that meets the cover. The Paint calls make the real stamp with the same paint
 * settings. Update copies angle and scale from the transform, so Paint uses the pose of the latest
 * Update.
 */
#include "game/tools/stickers/Decal.h"

#include <algorithm>

#include "engine/core/Bitmap.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/play/LoadSprite.h"
#include "game/tools/stickers/ListDecal.h"

namespace bindery {
namespace {

void ShowFrame(const engine::Ref<engine::GameObject>& frame, bool shown) {
    if (engine::GameObject* go = frame.Get()) go->SetActive(shown);
}

// The main camera's ray through a screen point; false without a main camera.
bool ScreenRay(engine::Vector2 screen, engine::Ray& ray) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    return true;
}

}  // namespace

void Decal::Init(const std::string& sprite) {
    ListDecal::Decals.emplace_back(this);
    CheckOld();
    shown = sprite;
    if (engine::Image* picture = image.Get()) picture->sprite = LoadSprite(sprite);
    auto bitmap = engine::Resources::LoadImage(sprite);
    // The stamp needs its own bitmap beside the displayed sprite; if loading fails the texture is
    // null.
    paint.texture = bitmap ? std::make_shared<const engine::Bitmap>(std::move(*bitmap)) : nullptr;
    // The list already holds this sticker, so the third one gets sibling index 3 - 1 = 2.
    transform().SetSiblingIndex(static_cast<int>(ListDecal::Decals.size()) - 1);
}

// The old selection is cleared first. If it is this same sticker, its frame goes off and on again;
// the other order would leave it hidden.
void Decal::CheckOld() {
    if (Decal* previous = Selected.Get()) previous->UnSelect();
    Selected = this;
    ShowFrame(panelSelect, true);
}

void Decal::UnSelect() { ShowFrame(panelSelect, false); }

// Only hides the frame; Selected still points at the sticker.
void Decal::TurnOff() {
    if (Decal* selected = Selected.Get()) selected->UnSelect();
}

void Decal::SetCanMove() {
    // Makes the interface picture fully transparent, leaving the preview stamp to show the
    // sticker.
    if (engine::Image* picture = image.Get()) picture->color = engine::Color(0, 0, 0, 0);
    canMove = true;
}

void Decal::Remove(bool autoRemove) {
    // Passing false leaves the list entry in place, for callers that handle the list themselves.
    if (autoRemove) std::erase(ListDecal::Decals, engine::Ref<Decal>(this));
    engine::Destroy(gameObject());
}

bool Decal::Check() const {
    engine::RaycastHit hit;
    return CoverHit(hit);
}

void Decal::Paint() {
    engine::Ray ray;
    engine::RaycastHit hit;
    // Unlike CoverHit, this cast passes neither RayLength nor layerMask.
    if (ScreenRay(ScreenPosition(), ray) && engine::Physics::Raycast(ray, hit)) Stamp(hit, false);
}

// On success sprite receives the name given to Init; off the cover it is emptied and nothing is
// stamped.
bool Decal::Paint(std::string& sprite) {
    engine::RaycastHit hit;
    if (!CoverHit(hit)) {
        sprite.clear();
        return false;
    }
    Stamp(hit, false);
    sprite = shown;
    return true;
}

void Decal::OnPointerDown(engine::PointerEventData& eventData) {
    // Keeps the grabbed spot under the finger: a sticker at (300, 200) pressed at (310, 190) has
    // offset (-10, 10), so dragging to (410, 290) puts it at (400, 300).
    offset = ScreenPosition() - eventData.position;
    CheckOld();
}

void Decal::OnDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 to = eventData.position + offset;
    transform().SetPosition({to.x, to.y, transform().Position().z});
}

void Decal::OnPointerUp(engine::PointerEventData&) {
    // A sticker released off the cover is removed, but only once SetCanMove has been called.
    if (!Check() && canMove) Remove(true);
}

void Decal::Update() {
    engine::RaycastHit hit;
    if (CoverHit(hit)) Stamp(hit, true);
    // Taken after the stamp: a frame's preview shows the pose of the frame before,
    // which the template's own paint settings stand in for on the first frame.
    paint.angle = transform().EulerAngles().z;
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform())) {
        const engine::Vector2 size = rect->Size();
        paint.scale = {size.x / ScaleUnit, size.y / ScaleUnit, 1.0f};
    }
}

engine::Vector2 Decal::ScreenPosition() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

bool Decal::CoverHit(engine::RaycastHit& hit) const {
    engine::Ray ray;
    return ScreenRay(ScreenPosition(), ray) && engine::Physics::Raycast(ray, hit, RayLength, layerMask);
}

void Decal::Stamp(const engine::RaycastHit& hit, bool preview) const {
    // Projected into the surface, along its inward normal.
    paint.Paint(hit.point, engine::Quaternion::LookRotation(-hit.normal), preview);
}

}  // namespace bindery
