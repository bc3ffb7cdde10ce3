#pragma once
// A float over time through keyframes, evaluated with cubic Hermite segments. Linear
// keys get the slopes of their neighbouring segments as tangents (so the segment is a
// straight line); smooth keys get an automatic tangent that never overshoots.
#include <utility>
#include <vector>

namespace engine {

enum class Interpolation { Linear, Smooth };

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    Interpolation interpolation = Interpolation::Smooth;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving it
};

class Curve {
public:
    Curve() = default;
    Curve(std::vector<CurveKey> keys, Interpolation interpolation);

    static Curve Linear(std::vector<CurveKey> keys) { return Curve(std::move(keys), Interpolation::Linear); }
    static Curve Smooth(std::vector<CurveKey> keys) { return Curve(std::move(keys), Interpolation::Smooth); }

    // Keeps the keys in time order; a key at an existing time replaces that key.
    void AddKey(float time, float value, Interpolation interpolation = Interpolation::Smooth);

    // Before the first key: its value; after the last: the last value; no keys: 0.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys; }
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

private:
    void UpdateTangents();

    std::vector<Keyframe> keys;
};

}  // namespace engine
