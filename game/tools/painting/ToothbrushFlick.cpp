/*
 * Picks the phase that the given time falls in and blends between its two end poses.
 */
#include "game/tools/painting/ToothbrushFlick.h"

#include "engine/math/Mathf.h"

namespace bindery {

namespace {

// from + t of the short way to `to`, per Euler angle.
engine::Vector3 Turn(const engine::Vector3& from, const engine::Vector3& to, float t) {
    using engine::Mathf::DeltaAngle;
    // DeltaAngle is signed and at most half a turn: from 350 to 30 it is +40, so halfway gives
    // 370, the same pose as 10.
    return {from.x + DeltaAngle(from.x, to.x) * t, from.y + DeltaAngle(from.y, to.y) * t,
            from.z + DeltaAngle(from.z, to.z) * t};
}

}  // namespace

engine::Vector3 ToothbrushFlick::EulerAt(float seconds) const {
    const float s = engine::Mathf::Clamp(seconds, 0.0f, Duration);
    if (s < WindUpSeconds) return Turn(rest, WindUp, s / WindUpSeconds);
    if (s < FlickEnd) return Turn(WindUp, Flick, (s - WindUpSeconds) / FlickSeconds);
    return Turn(Flick, rest, (s - FlickEnd) / BackSeconds);
}

}  // namespace bindery
