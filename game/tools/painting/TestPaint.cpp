/*
 * Presses a decal onto the paintable surface straight below: Paint swaps the picture and stamps
 * once, and while isPreview is set Update repeats a preview stamp with that same picture every
 * frame.
 */
#include "game/tools/painting/TestPaint.h"

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace bindery {

void TestPaint::Paint(std::shared_ptr<engine::Texture> texture, bool preview) {
    isPreview = preview;
    paintDecal.texture = texture ? std::make_shared<const engine::Bitmap>(texture->ToImage()) : nullptr;
    // This print is lasting whatever preview says; the argument only decides whether Update goes
    // on drawing previews afterwards.
    Stamp(false);
}

void TestPaint::Update() {
    if (isPreview) Stamp(true);
}

void TestPaint::Stamp(bool preview) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(transform().Position(), engine::Vector3::down), hit,
                                  engine::Mathf::Infinity, layerMask))
        return;
    auto* paintable = hit.collider ? hit.collider->GetComponent<engine::PaintableTexture>() : nullptr;
    if (!paintable) return;
    // Facing into the surface, as the spray stamps.
    paintDecal.Paint(*paintable, hit.point, engine::Quaternion::LookRotation(-hit.normal), preview);
}

}  // namespace bindery
