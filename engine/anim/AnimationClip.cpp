/*
 * Builds clips track by track and works out their timing. The builder calls append to the clip's
 * lists and return the clip, the transform ones by way of AddTransform, which splits vector keys
 * into one curve per axis. Duration finds the clip's length in seconds, and TimeAt uses it to turn
 * normalized time into the time tracks are read at.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

bool ActiveTrack::Evaluate(float time) const {
    // A track without keys leaves its object active.
    if (keys.empty()) return true;
    bool active = keys.front().active;
    for (const ActiveKey& key : keys) {
        // Stopping here needs keys in time order. With on at 0 and off at 2, time 1 reads on and
        // time 2 reads off.
        if (key.time > time) break;
        active = key.active;
    }
    return active;
}

AnimationClip::AnimationClip(std::string name_, float length_, bool loop_)
    : name(std::move(name_)), length(length_), loop(loop_) {}

AnimationClip& AnimationClip::AddTransform(std::string path, TransformProperty property,
                                           const std::vector<Vector3Key>& keys, Interpolation interpolation) {
    TransformTrack track{std::move(path), property, {}, {}, {}};
    for (const Vector3Key& key : keys) {
        track.x.AddKey(key.time, key.value.x, interpolation);
        track.y.AddKey(key.time, key.value.y, interpolation);
        track.z.AddKey(key.time, key.value.z, interpolation);
    }
    transformTracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Position(std::string path, const std::vector<Vector3Key>& keys,
                                       Interpolation interpolation) {
    return AddTransform(std::move(path), TransformProperty::Position, keys, interpolation);
}

AnimationClip& AnimationClip::Rotation(std::string path, const std::vector<Vector3Key>& eulerKeys,
                                       Interpolation interpolation) {
    return AddTransform(std::move(path), TransformProperty::Rotation, eulerKeys, interpolation);
}

AnimationClip& AnimationClip::Scale(std::string path, const std::vector<Vector3Key>& keys,
                                    Interpolation interpolation) {
    return AddTransform(std::move(path), TransformProperty::Scale, keys, interpolation);
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<ActiveKey> keys) {
    // Evaluate and Duration both rely on this order. The sort is stable, so of two keys at one
    // time the one given last wins.
    std::stable_sort(keys.begin(), keys.end(), [](const ActiveKey& a, const ActiveKey& b) { return a.time < b.time; });
    activeTracks.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Float(std::string path, std::string property, std::vector<CurveKey> keys,
                                    Interpolation interpolation) {
    floatTracks.push_back({std::move(path), std::move(property), Curve(std::move(keys), interpolation)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string eventName) {
    events.push_back({time, std::move(eventName)});
    return *this;
}

// Events do not count: without a set length, a last key at 2 and an event at 3 give 2.
float AnimationClip::Duration() const {
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const auto& t : transformTracks) end = std::max({end, t.x.EndTime(), t.y.EndTime(), t.z.EndTime()});
    for (const auto& t : activeTracks)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (const auto& t : floatTracks) end = std::max(end, t.keys.EndTime());
    return end;
}

float AnimationClip::TimeAt(float normalizedTime) const {
    const float duration = Duration();
    // For a 2-second clip, 2.25 gives 0.5 s when looping and 2 s when not.
    if (loop) return Mathf::Repeat(normalizedTime, 1.0f) * duration;
    return Mathf::Clamp01(normalizedTime) * duration;
}

}  // namespace engine
