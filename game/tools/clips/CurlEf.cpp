/*
 * Each frame takes the fold as the perpendicular bisector between this object's position and the
 * corner, and derives every rotation from the corner's angle.
 */
#include "game/tools/clips/CurlEf.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace bindery {

void CurlEf::Update() {
    engine::Transform* front = _Front.Get();
    if (!front) return;
    const engine::Vector3 corner = front->LocalPosition();
    const float a = std::atan2(corner.y, corner.x) * engine::Mathf::Rad2Deg;
    if (a <= 0.0f || a >= 90.0f) return;
    // With the corner at 60 degrees r is -60, so the mask turns to -30, square to the corner's
    // direction, and the shade to 60, along it.
    const float r = (90.0f - a) * -2.0f;
    front->SetLocalEulerAngles({0.0f, 0.0f, r});
    engine::Transform* mask = _Mask.Get();
    if (!mask) return;
    mask->SetPosition((transform().Position() + front->Position()) * 0.5f);
    mask->SetLocalEulerAngles({0.0f, 0.0f, r / 2.0f});
    if (engine::Transform* shade = _GradOutter.Get()) {
        shade->SetPosition(mask->Position());
        shade->SetLocalEulerAngles({0.0f, 0.0f, r / 2.0f + 90.0f});
    }
}

}  // namespace bindery
