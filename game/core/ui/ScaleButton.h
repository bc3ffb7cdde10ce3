#pragma once
// A corner handle that turns and resizes its parent rectangle while dragged. On every
// drag the handle goes to the pointer; the parent turns so that this corner points at
// the pointer (a handle straight right of the centre turns it 45 degrees) and becomes
// a square whose side is d / sqrt(2), d being the handle's distance from `pivot`,
// scaled from screen pixels to the 1920-high reference canvas; then the handle snaps
// back onto its anchors.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace bindery {

class ScaleButton : public engine::Behaviour<ScaleButton>, public engine::IDragHandler {
public:
    static constexpr float ReferenceHeight = 1920.0f;

    engine::Ref<engine::RectTransform> myRect;      // the handle
    engine::Ref<engine::RectTransform> rectParent;  // turned and resized
    engine::Ref<engine::RectTransform> pivot;       // the fixed point the size is measured from

    void OnDrag(engine::PointerEventData& eventData) override;

    void Refs(engine::RefVisitor& visit) override { visit(myRect, rectParent, pivot); }
};

}  // namespace bindery
