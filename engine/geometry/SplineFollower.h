#pragma once
// SplineFollower: puts its object on a Spline at a fraction of the curve's length
// (double precision, so long curves place finely) and turns its forward axis along the
// direction of travel. The spline can be swapped at any time; the pose is applied at
// once and again in LateUpdate, so it follows points that move.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/geometry/Spline.h"

namespace engine {

class SplineFollower : public Behaviour<SplineFollower> {
public:
    bool followRotation = true;

    Ref<Spline> GetSpline() const { return spline; }
    void SetSpline(Ref<Spline> value);
    double StartPosition() const { return startPosition; }
    void SetStartPosition(double percent);
    // Puts the object where the spline and the fraction say; nothing without a spline.
    void Apply();

    void Refs(RefVisitor& visit) override { visit(spline); }

protected:
    void LateUpdate() override { Apply(); }

private:
    Ref<Spline> spline;
    double startPosition = 0.0;
};

}  // namespace engine
