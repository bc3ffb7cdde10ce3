/*
 * Resolves clip tracks to objects below a root, then mixes the clips' samples into one value per
 * slot and writes it back. Binding records, for each clip, the slot indices of its tracks in a
 * fixed order, and captures each resolved target's value at that moment as its rest value. An
 * evaluation is Begin, then Add for each playing clip, then Apply; the slots carry the running sum
 * and weight between these calls. Add walks the tracks in the order used for binding, so the two
 * must change together.
 */
#include "engine/anim/AnimatorBindings.h"

#include <variant>

#include "engine/anim/Animatable.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Takes one '/'-separated name per pass: "Arm/Hand" looks up "Arm" under root, then "Hand" under
// that. An empty path yields root itself, and a failed lookup ends the walk with null.
Transform* FindPath(Transform& root, std::string_view path) {
    Transform* at = &root;
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        at = at->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// The first component that returns a pointer for the property wins, so component order decides
// between two that offer the same name. The owner is set only on success; the slot keeps it and
// casts again on each write.
IAnimatable* FindAnimatable(const GameObject& object, std::string_view property, Component*& owner) {
    for (const auto& component : object.Components())
        if (auto* animatable = ComponentCast<IAnimatable>(component.get()))
            if (animatable->GetAnimatedFloat(property)) {
                owner = component.get();
                return animatable;
            }
    return nullptr;
}

Vector4 FromQuaternion(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

void AnimatorBindings::Bind(const AnimatorController& controller, Transform& root) {
    // Starting from nothing makes a second Bind capture rest values afresh from the current pose.
    Unbind();
    for (const AnimatorState& state : controller.States()) {
        // AddState leaves the motion empty for a null clip, so a clip held here is dereferenced
        // unchecked, while blend children are tested one by one.
        if (auto* clip = std::get_if<std::shared_ptr<const AnimationClip>>(&state.motion))
            BindClip(**clip, root);
        else if (auto* tree = std::get_if<BlendTree2D>(&state.motion))
            for (const auto& child : tree->children)
                if (child.clip) BindClip(*child.clip, root);
    }
    bound = true;
}

// Both containers go together because clipSlots holds indices into slots.
void AnimatorBindings::Unbind() {
    bound = false;
    slots.clear();
    clipSlots.clear();
}

void AnimatorBindings::BindClip(const AnimationClip& clip, Transform& root) {
    // A clip used by several states or blend children is bound once, keyed by its address.
    if (clipSlots.count(&clip)) return;
    std::vector<int> indices;
    for (const TransformTrack& track : clip.transformTracks) {
        const Kind kind = track.property == TransformProperty::Position ? Kind::Position
                          : track.property == TransformProperty::Rotation ? Kind::Rotation
                                                                          : Kind::Scale;
        indices.push_back(SlotFor(kind, track.path, "", root));
    }
    for (const ActiveTrack& track : clip.activeTracks) indices.push_back(SlotFor(Kind::Active, track.path, "", root));
    for (const FloatTrack& track : clip.floatTracks)
        indices.push_back(SlotFor(Kind::Float, track.path, track.property, root));
    clipSlots.emplace(&clip, std::move(indices));
}

// Tracks of different clips that animate the same property of the same path share a slot, which is
// what lets their samples blend. A target that can't be found still gets a slot: the index list
// stays aligned with the tracks, and the next clip with that path finds the slot instead of
// logging again.
int AnimatorBindings::SlotFor(Kind kind, const std::string& path, const std::string& property, Transform& root) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].kind == kind && slots[i].path == path && slots[i].property == property)
            return static_cast<int>(i);

    Slot slot{kind, path, property, {}, {}, {}, {}, 0.0f, false};
    const std::string owner = "Animator '" + root.gameObject().Name() + "': ";
    Transform* target = FindPath(root, path);
    if (!target) {
        LogError(owner + "no object at path '" + path + "'");
    } else {
        slot.transform = target;
        switch (kind) {
            case Kind::Position: slot.rest = Vector4(target->LocalPosition(), 0.0f); break;
            case Kind::Rotation: slot.rest = FromQuaternion(target->LocalRotation()); break;
            case Kind::Scale: slot.rest = Vector4(target->LocalScale(), 0.0f); break;
            case Kind::Active: slot.rest.x = target->gameObject().activeSelf() ? 1.0f : 0.0f; break;
            case Kind::Float: {
                Component* component = nullptr;
                if (IAnimatable* animatable = FindAnimatable(target->gameObject(), property, component)) {
                    slot.component = component;
                    slot.rest.x = *animatable->GetAnimatedFloat(property);
                } else {
                    LogError(owner + "nothing on '" + target->gameObject().Name() + "' animates '" + property + "'");
                }
                break;
            }
        }
    }
    slots.push_back(std::move(slot));
    return static_cast<int>(slots.size() - 1);
}

void AnimatorBindings::Begin() {
    for (Slot& slot : slots) {
        slot.sum = Vector4::zero;
        slot.weight = 0.0f;
        slot.touched = false;
    }
}

// Adds one weighted sample. The sign test compares with the running sum, so a rotation's first
// sample sets the side and later ones are flipped to match.
void AnimatorBindings::Accumulate(Slot& slot, Vector4 value, float weight) {
    // q and -q are one rotation; keep every sample on the first one's side so the
    // weighted sum does not cancel out.
    if (slot.kind == Kind::Rotation && slot.weight > 0.0f && Vector4::Dot(slot.sum, value) < 0.0f) value = -value;
    slot.sum += value * weight;
    slot.weight += weight;
    slot.touched = true;
}

void AnimatorBindings::Add(const AnimationClip& clip, float time, float weight) {
    auto found = clipSlots.find(&clip);
    if (found == clipSlots.end()) return;
    const std::vector<int>& indices = found->second;
    // Marking the slots without adding to them makes Apply write pure rest values when no other
    // clip contributes.
    if (weight <= 0.0f) {
        for (int index : indices) slots[index].touched = true;
        return;
    }
    // Runs on through all three loops, matching the order in which BindClip pushed the indices.
    size_t next = 0;
    for (const TransformTrack& track : clip.transformTracks) {
        Slot& slot = slots[indices[next++]];
        const Vector3 v = track.Evaluate(time);
        Accumulate(slot, slot.kind == Kind::Rotation ? FromQuaternion(Quaternion::Euler(v)) : Vector4(v, 0.0f), weight);
    }
    for (const ActiveTrack& track : clip.activeTracks)
        Accumulate(slots[indices[next++]], {track.Evaluate(time) ? 1.0f : 0.0f, 0, 0, 0}, weight);
    for (const FloatTrack& track : clip.floatTracks)
        Accumulate(slots[indices[next++]], {track.keys.Evaluate(time), 0, 0, 0}, weight);
}

// Turns the sums into final values. With a position sample of 10 at weight 0.25 and a rest of 2,
// the result is 2.5 + 2 * 0.75 = 4. From weight 1 upward the rest plays no part and the sum is
// divided by the weight, so weights 0.75 and 0.5 still give a mean.
void AnimatorBindings::Apply() {
    for (Slot& slot : slots) {
        if (!slot.touched || !slot.transform) continue;
        if (slot.weight < 1.0f) {
            Vector4 rest = slot.rest;
            // The rest rotation needs the same side as the sum, or blending it in would cancel
            // part of the sum.
            if (slot.kind == Kind::Rotation && Vector4::Dot(slot.sum, rest) < 0.0f) rest = -rest;
            Write(slot, slot.sum + rest * (1.0f - slot.weight));
        } else {
            Write(slot, slot.sum / slot.weight);
        }
    }
}

void AnimatorBindings::Write(Slot& slot, Vector4 value) {
    Transform& target = *slot.transform;
    switch (slot.kind) {
        case Kind::Position: target.SetLocalPosition(Vector3(value)); break;
        case Kind::Rotation:
            // A weighted sum of unit quaternions is generally shorter than unit length, so it is
            // normalized before use.
            target.SetLocalRotation(Quaternion(value.x, value.y, value.z, value.w).Normalized());
            break;
        case Kind::Scale: target.SetLocalScale(Vector3(value)); break;
        case Kind::Active: {
            // On/off samples blend as 1 and 0 and switch at the midpoint; an even 0.5 counts as
            // off. SetActive is called only on a real change.
            const bool active = value.x > 0.5f;
            if (target.gameObject().activeSelf() != active) target.gameObject().SetActive(active);
            break;
        }
        case Kind::Float:
            if (auto* animatable = ComponentCast<IAnimatable>(slot.component.Get()))
                animatable->SetAnimatedFloat(slot.property, value.x);
            break;
    }
}

}  // namespace engine
