#pragma once
// A smooth curve through world-space points (Catmull-Rom: it passes through every
// point), measured by arc length: Evaluate(0.5) is halfway along its length, not
// halfway through its points. Points are read and written one at a time or all at
// once; every write bumps Version() so that tubes and followers know to catch up.
//
// The points are in world space whatever the object's transform; the object only holds
// the curve in the scene.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Spline : public Behaviour<Spline> {
public:
    static constexpr int SamplesPerSpan = 16;  // length table resolution between two points

    void SetPoints(std::vector<Vector3> world);
    const std::vector<Vector3>& Points() const { return points; }
    int PointCount() const { return int(points.size()); }
    // Out-of-range indices read as zero and write nothing.
    Vector3 GetPointPosition(int index) const;
    void SetPointPosition(int index, const Vector3& world);

    // Arc length through all points; 0 with fewer than two.
    double Length() const;
    // The point at that fraction (clamped to 0..1) of the length; the only point for a
    // one-point curve, zero for an empty one.
    Vector3 Evaluate(double percent) const;
    // The unit direction of travel there; +Z where the curve has none.
    Vector3 Direction(double percent) const;

    std::uint64_t Version() const { return version; }

private:
    // Along span i (from point i to i + 1) at t in 0..1.
    Vector3 OnSpan(int span, double t) const;
    // Span and t at a fraction of the length.
    void Locate(double percent, int& span, double& t) const;
    void Measure() const;

    std::vector<Vector3> points;
    std::uint64_t version = 1;
    // Cumulative length at every sample, built on demand for the current version.
    mutable std::vector<double> lengths;
    mutable std::uint64_t measured = 0;
};

}  // namespace engine
