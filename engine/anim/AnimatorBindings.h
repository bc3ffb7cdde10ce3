#pragma once
// The animator's link from clip tracks to the objects they move: one slot per
// (path, property) of every clip its controller can play. Each evaluation adds the
// weighted samples of the playing clips and then writes each slot that some playing
// clip animates; where the clips' weights fall short of 1 (a cross-fade into a state
// that leaves the property alone) the value the object had when it was bound fills
// the rest. Slots that no playing clip animates are left as they are.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class Transform;

class AnimatorBindings {
public:
    AnimatorBindings() = default;
    // A copied animator binds afresh, to its own object's hierarchy.
    AnimatorBindings(const AnimatorBindings&) {}
    AnimatorBindings& operator=(const AnimatorBindings&) = delete;

    bool Bound() const { return bound; }
    // Resolves every track of the controller's clips below root; each path or
    // property that leads nowhere logs one line naming the animator's object.
    void Bind(const AnimatorController& controller, Transform& root);
    void Unbind();

    void Begin();
    // Weight 0 adds nothing but still has the clip's slots written (at their rest values).
    void Add(const AnimationClip& clip, float time, float weight);
    void Apply();

private:
    enum class Kind { Position, Rotation, Scale, Active, Float };
    struct Slot {
        Kind kind;
        std::string path;
        std::string property;
        Ref<Transform> transform;
        Ref<Component> component;  // the float's owner
        Vector4 rest;              // the value when bound (a quaternion for rotations)
        Vector4 sum;
        float weight = 0.0f;
        bool touched = false;  // some clip of this evaluation animates it
    };

    void BindClip(const AnimationClip& clip, Transform& root);
    int SlotFor(Kind kind, const std::string& path, const std::string& property, Transform& root);
    void Accumulate(Slot& slot, Vector4 value, float weight);
    void Write(Slot& slot, Vector4 value);

    bool bound = false;
    std::vector<Slot> slots;
    // Per clip, the slot of each of its tracks: transform tracks, then active, then float.
    std::unordered_map<const AnimationClip*, std::vector<int>> clipSlots;
};

}  // namespace engine
