#pragma once
// A named, keyframed animation. Each track addresses an object by its path of child
// names below the animator's object ("" is that object itself, "Sheet/Corner" the
// child "Corner" of its child "Sheet").
//
// Authoring reads as a chain:
//   auto clip = std::make_shared<AnimationClip>("Phase 1", 1.5f);
//   clip->Position("Main Camera", {{0, {0, 4, -6}}, {1.5f, {0, 6, -3}}})
//       .Rotation("Main Camera", {{0, {30, 0, 0}}, {1.5f, {60, 0, 0}}});
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TransformProperty {
    Position,  // local position
    Rotation,  // local Euler angles, degrees; keys interpolate as angles, not the short way
    Scale,     // local scale
};

struct Vector3Key {
    float time = 0.0f;
    Vector3 value;
};

struct ActiveKey {
    float time = 0.0f;
    bool active = true;
};

struct TransformTrack {
    std::string path;
    TransformProperty property = TransformProperty::Position;
    Curve x, y, z;

    Vector3 Evaluate(float time) const { return {x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)}; }
};

// Steps: the flag of the last key at or before the time (the first key's before it).
struct ActiveTrack {
    std::string path;
    std::vector<ActiveKey> keys;

    bool Evaluate(float time) const;
};

// A named float on a component of the target object (see Animatable.h).
struct FloatTrack {
    std::string path;
    std::string property;
    Curve keys;
};

struct ClipEvent {
    float time = 0.0f;
    std::string name;
};

class AnimationClip {
public:
    // length 0: the clip ends at its last key.
    explicit AnimationClip(std::string name, float length = 0.0f, bool loop = false);

    std::string name;
    float length;
    bool loop;
    std::vector<TransformTrack> transformTracks;
    std::vector<ActiveTrack> activeTracks;
    std::vector<FloatTrack> floatTracks;
    std::vector<ClipEvent> events;  // raised by the animator as its time passes them

    AnimationClip& Position(std::string path, const std::vector<Vector3Key>& keys,
                            Interpolation interpolation = Interpolation::Smooth);
    AnimationClip& Rotation(std::string path, const std::vector<Vector3Key>& eulerKeys,
                            Interpolation interpolation = Interpolation::Smooth);
    AnimationClip& Scale(std::string path, const std::vector<Vector3Key>& keys,
                         Interpolation interpolation = Interpolation::Smooth);
    AnimationClip& Active(std::string path, std::vector<ActiveKey> keys);
    AnimationClip& Float(std::string path, std::string property, std::vector<CurveKey> keys,
                         Interpolation interpolation = Interpolation::Smooth);
    AnimationClip& Event(float time, std::string eventName);

    // Seconds: the given length, or the time of the last key.
    float Duration() const;
    // The clip's local time for a normalized time (1 = one play through): wrapped
    // when looping, held at the ends otherwise.
    float TimeAt(float normalizedTime) const;

private:
    AnimationClip& AddTransform(std::string path, TransformProperty property,
                                const std::vector<Vector3Key>& keys, Interpolation interpolation);
};

}  // namespace engine
