#pragma once
// One flick of the toothbrush as a timeline of three local turns of its pivot, each
// Euler angle turning the short way:
//   0    .. 0.25 s  wind-up, to (0, -135, 30)
//   0.25 .. 0.75 s  the flick, to (0, -135, -30); the splatter shows when it ends
//   0.75 .. 1.25 s  back to the pose the flick began in
// The toothbrush plays the timeline through one eased value, so that a single ease
// shapes the whole flick.
#include "engine/math/Vector3.h"

namespace bindery {

class ToothbrushFlick {
public:
    static constexpr float WindUpSeconds = 0.25f;
    static constexpr float FlickSeconds = 0.5f;
    static constexpr float BackSeconds = 0.5f;
    static constexpr float FlickEnd = WindUpSeconds + FlickSeconds;
    static constexpr float Duration = FlickEnd + BackSeconds;
    static inline const engine::Vector3 WindUp{0.0f, -135.0f, 30.0f};
    static inline const engine::Vector3 Flick{0.0f, -135.0f, -30.0f};

    explicit ToothbrushFlick(const engine::Vector3& restEuler) : rest(restEuler) {}

    // The pivot's local Euler angles at `seconds` into the timeline (clamped to it).
    engine::Vector3 EulerAt(float seconds) const;

private:
    engine::Vector3 rest;
};

}  // namespace bindery
