/*
 * Maps a fraction of arc length to a place on a smooth curve. Measure samples the spans into a
 * table of running lengths, Locate searches that table for a span and a position within it, and
 * OnSpan evaluates the curve there. Writes only bump the version; the table is rebuilt by the next
 * call that needs it.
 */
#include "engine/geometry/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Spline::SetPoints(std::vector<Vector3> world) {
    points = std::move(world);
    ++version;
}

Vector3 Spline::GetPointPosition(int index) const {
    return index >= 0 && index < PointCount() ? points[std::size_t(index)] : Vector3::zero;
}

void Spline::SetPointPosition(int index, const Vector3& world) {
    if (index < 0 || index >= PointCount()) return;
    points[std::size_t(index)] = world;
    ++version;
}

Vector3 Spline::OnSpan(int span, double t) const {
    const int last = PointCount() - 1;
    const Vector3& p1 = points[std::size_t(span)];
    const Vector3& p2 = points[std::size_t(span + 1)];
    // Past the ends the curve continues straight, so the first and last spans do not bulge.
    const Vector3 p0 = span > 0 ? points[std::size_t(span - 1)] : p1 * 2.0f - p2;
    const Vector3 p3 = span + 2 <= last ? points[std::size_t(span + 2)] : p2 * 2.0f - p1;
    const float s = float(t), s2 = s * s, s3 = s2 * s;
    // With p1 = 0, p2 = 1 and the neighbours extended to -1 and 2, the s2 and s3 terms cancel and
    // the result is s, so two points give a straight line.
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
           0.5f;
}

void Spline::Measure() const {
    if (measured == version) return;
    measured = version;
    // The table starts at 0 and gains 16 entries per span, so three points give 33.
    lengths.assign(1, 0.0);
    for (int span = 0; span + 1 < PointCount(); ++span) {
        Vector3 previous = points[std::size_t(span)];
        for (int k = 1; k <= SamplesPerSpan; ++k) {
            const Vector3 p = OnSpan(span, double(k) / SamplesPerSpan);
            lengths.push_back(lengths.back() + double(Vector3::Distance(previous, p)));
            previous = p;
        }
    }
}

double Spline::Length() const {
    if (PointCount() < 2) return 0.0;
    Measure();
    return lengths.back();
}

// Needs at least two points, which the callers check. At the full length no sample lies beyond the
// target, so the index is held to the last interval and t comes out as 1.
void Spline::Locate(double percent, int& span, double& t) const {
    Measure();
    const double total = lengths.back();
    const double target = std::clamp(percent, 0.0, 1.0) * total;
    const auto it = std::upper_bound(lengths.begin(), lengths.end(), target);
    std::size_t sample = std::size_t(std::max<std::ptrdiff_t>(1, it - lengths.begin()));
    sample = std::min(sample, lengths.size() - 1);
    const double from = lengths[sample - 1], to = lengths[sample];
    const double within = to > from ? (target - from) / (to - from) : 0.0;
    const double along = double(sample - 1) + within;  // in samples from the start
    // Example: along = 20 gives span 1 and t = 20 / 16 - 1 = 0.25.
    span = std::min(int(along / SamplesPerSpan), PointCount() - 2);
    t = std::clamp(along / SamplesPerSpan - span, 0.0, 1.0);
}

Vector3 Spline::Evaluate(double percent) const {
    if (points.empty()) return Vector3::zero;
    if (PointCount() == 1) return points[0];
    int span;
    double t;
    Locate(percent, span, t);
    return OnSpan(span, t);
}

Vector3 Spline::Direction(double percent) const {
    if (PointCount() < 2 || Length() == 0.0) return Vector3::forward;
    // At either end the clamp leaves a one-sided difference: percent 0 compares 0 with 0.001.
    const double step = 1e-3;
    const double a = std::clamp(percent - step, 0.0, 1.0), b = std::clamp(percent + step, 0.0, 1.0);
    const Vector3 d = Evaluate(b) - Evaluate(a);
    return d.SqrMagnitude() > 0.0f ? d.Normalized() : Vector3::forward;
}

}  // namespace engine
