// One sheet of a stencil: its parts and its authoring.
#include "engine/paint/PaintableTexture.h"
#include "game/play/notebook/PaintUpload.h"
#include "game/tools/stencil/Stencil.h"

namespace bindery {

namespace {

// Reads the texture into a separate bitmap, so art and mask work from pixels in memory.
std::shared_ptr<const engine::Bitmap> Pixels(const engine::Texture& texture) {
    return std::make_shared<const engine::Bitmap>(texture.ToImage());
}

}  // namespace

void Stencil::Step::Init(const std::shared_ptr<engine::Sprite>& sprite,
                         const std::shared_ptr<engine::Texture>& texture) {
    engine::GameObject* sheet = stepObject.Get();
    if (!sheet) return;
    // Both are looked up before the picture check, because a sheet that keeps the template's art
    // needs them too: Holder and FlatSheet start from the animator. The search passes true to
    // include inactive objects, as a step is off until its turn.
    animator = sheet->GetComponentInChildren<engine::Animator>(true);
    matrix = sheet->GetComponentInChildren<MatrixCollider>(true);
    if (!sprite || !sprite->texture || !texture) return;
    sheet->SetActive(true);
    if (auto* art = sheet->GetComponentInChildren<engine::PaintableTexture>(true)) {
        art->SetBaseTexture(Pixels(*sprite->texture));
        // The sheet shows its new art at once, not only after its first frame in play.
        if (auto* upload = art->GetComponent<PaintUpload>()) upload->Sync();
    }
    if (engine::PaintMask* mask = Mask()) mask->texture = Pixels(*texture);
}

std::vector<engine::Color> Stencil::Step::AllColor() const {
    const Stencil* owner = stepObject ? stepObject->GetComponentInParent<Stencil>() : nullptr;
    if (!owner || !owner->colorTable) return {};
    return owner->colorTable->allColor;
}

// Derived from the animator's parent, so there is no holder, and hence no flat sheet, until Init
// or the scene has set animator.
engine::Transform* Stencil::Step::Holder() const { return animator ? animator->transform().ParentPtr() : nullptr; }

// Relies on child order: index 1 must be the flat sheet. Reordering the holder's children would
// make SetMat hide the wrong one.
engine::GameObject* Stencil::Step::FlatSheet() const {
    engine::Transform* holder = Holder();
    if (!holder || holder->ChildCount() < 2) return nullptr;
    engine::Ref<engine::Transform> flat = holder->GetChild(1);
    return flat ? &flat->gameObject() : nullptr;
}

// Searched from the step object, not the holder, so the mask is found even without an animator.
engine::PaintMask* Stencil::Step::Mask() const {
    return stepObject ? stepObject->GetComponentInChildren<engine::PaintMask>(true) : nullptr;
}

}  // namespace bindery
