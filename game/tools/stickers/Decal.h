#pragma once
// Decal: one sticker placed from the list, a UI element on the screen-space canvas
// that the player drags over the cover. While it is placed, its UI image is clear and
// it shows as a preview painted onto the cover under it, every frame; let go off
// the cover it is thrown away; ListDecal::Bind prints it for good.
//
// Its position is a screen position in pixels; "under it" is where the main camera's
// ray through that position meets the cover (the layers of layerMask).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/paint/PaintDecal.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace bindery {

class Decal : public engine::Behaviour<Decal>,
              public engine::IPointerDownHandler,
              public engine::IDragHandler,
              public engine::IPointerUpHandler {
public:
    static constexpr float RayLength = 100.0f;  // world units the cover may lie from the camera
    static constexpr float ScaleUnit = 640.0f;  // UI size that paints at the decal's own scale

    engine::PaintDecal paint;                   // previews and prints the sticker
    engine::Ref<engine::Image> image;           // clear once placed: only the paint is seen
    engine::Ref<engine::GameObject> panelSelect; // the selection frame
    engine::Vector2 offset;                     // sticker minus pointer at the press
    engine::LayerMask layerMask;                // the cover's layers
    bool canMove = false;                       // placed: a release off the cover removes it

    // The selected sticker, or none; hiding frames does not clear it.
    static inline engine::Ref<Decal> Selected;

    // Joins the placed stickers, is selected, shows the sticker (a resource path) and
    // paints with its picture; it draws over the stickers placed before it.
    void Init(const std::string& sprite);
    // Hides the previous selection's frame, selects this one and shows its frame.
    void CheckOld();
    void UnSelect();
    // Hides the selected sticker's frame; level play calls it at every step advance.
    static void TurnOff();
    void SetCanMove();
    // Destroys the sticker, first taking it out of the placed list when autoRemove.
    void Remove(bool autoRemove);
    // The sticker lies over the cover.
    bool Check() const;
    // Prints it where the camera ray through it meets anything.
    void Paint();
    // Prints it on the cover under it: true, with sprite set to the sticker shown;
    // off the cover nothing is printed, sprite is emptied and the answer is false.
    bool Paint(std::string& sprite);
    // The resource path of the sticker shown; empty before Init.
    const std::string& SpriteName() const { return shown; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Refs(engine::RefVisitor& visit) override { visit(image, panelSelect, paint.mask); }

protected:
    void Update() override;  // the live preview

private:
    engine::Vector2 ScreenPosition() const;
    // The camera ray through the sticker, within RayLength, against layerMask.
    bool CoverHit(engine::RaycastHit& hit) const;
    void Stamp(const engine::RaycastHit& hit, bool preview) const;

    std::string shown;
};

}  // namespace bindery
