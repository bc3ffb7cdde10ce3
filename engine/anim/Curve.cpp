/*
 * Keeps a float curve as keys sorted by time and reads it back as cubic Hermite segments. The
 * constructor feeds each key through AddKey, which inserts it in order and refreshes the tangents,
 * so Evaluate needs only to find the two keys around a time and blend their values and stored
 * slopes.
 */
#include "engine/anim/Curve.h"

#include <algorithm>

namespace engine {

namespace {

float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> source, Interpolation interpolation) {
    for (const CurveKey& key : source) AddKey(key.time, key.value, interpolation);
}

void Curve::AddKey(float time, float value, Interpolation interpolation) {
    auto at = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == time)
        *at = {time, value, interpolation};
    else
        keys.insert(at, {time, value, interpolation});
    UpdateTangents();
}

void Curve::UpdateTangents() {
    const size_t n = keys.size();
    for (size_t i = 0; i < n; ++i) {
        Keyframe& key = keys[i];
        const float in = i > 0 ? Slope(keys[i - 1], key) : 0.0f;
        const float out = i + 1 < n ? Slope(key, keys[i + 1]) : 0.0f;
        if (key.interpolation == Interpolation::Linear) {
            // An end key has one neighbour, so it takes that segment's slope on both sides; a lone
            // key gets 0.
            key.inTangent = i > 0 ? in : out;
            key.outTangent = i + 1 < n ? out : in;
            continue;
        }
        // Smooth: the slope across both neighbours, flat at the ends and at a peak or
        // dip so the curve never swings past its keys.
        float tangent = 0.0f;
        // The product is positive only when both slopes share a sign. Values 0.2, 1.15, 1.0 rise
        // and then fall, so the middle key gets tangent 0.
        if (i > 0 && i + 1 < n && in * out > 0.0f) tangent = Slope(keys[i - 1], keys[i + 1]);
        key.inTangent = key.outTangent = tangent;
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The checks above leave a time strictly between the first and last keys, so next has a key
    // before it, and dt is above zero because key times are unique.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
