/*
 * Places an object on a curve; both setters finish in Apply, so a change shows at once.
 */
#include "engine/geometry/SplineFollower.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

void SplineFollower::SetSpline(Ref<Spline> value) {
    spline = value;
    Apply();
}

void SplineFollower::SetStartPosition(double percent) {
    startPosition = std::clamp(percent, 0.0, 1.0);
    Apply();
}

void SplineFollower::Apply() {
    const Spline* curve = spline.Get();
    // An empty curve leaves the pose alone, where Evaluate would send the object to zero.
    if (!curve || curve->PointCount() == 0) return;
    transform().SetPosition(curve->Evaluate(startPosition));
    if (followRotation) transform().SetRotation(Quaternion::LookRotation(curve->Direction(startPosition)));
}

}  // namespace engine
