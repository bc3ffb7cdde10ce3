/*
 * Turns a pointer drag into the rotation and size of a parent rectangle, working from the handle's
 * new position and then putting the handle back on its anchors.
 */
#include "game/core/ui/ScaleButton.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace bindery {

void ScaleButton::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* handle = myRect.Get();
    engine::RectTransform* parent = rectParent.Get();
    engine::RectTransform* fixed = pivot.Get();
    if (!handle || !parent || !fixed || engine::Screen::height <= 0) return;

    handle->SetPosition({eventData.position.x, eventData.position.y, handle->Position().z});
    const float d = engine::Vector3::Distance(transform().Position(), fixed->Position());
    // The side of a square with diagonal d: 100 pixels give about 70.7 on a 1920-high screen and
    // 141.4 on a 960-high one.
    const float side = (ReferenceHeight / static_cast<float>(engine::Screen::height)) * std::sqrt(d * d * 0.5f);

    const engine::Vector3 offset = handle->Position() - parent->Position();
    const engine::Vector2 direction = engine::Vector2::Normalize({offset.x, offset.y});
    const float angle = std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg;
    // A handle straight above the centre gives 90 degrees, so the parent turns to 135.
    parent->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle + 45.0f));
    parent->SetSizeDelta({side, side});
    // Comes last, because the angle is computed from the handle at the pointer.
    handle->SetAnchoredPosition(engine::Vector2::zero);
}

}  // namespace bindery
