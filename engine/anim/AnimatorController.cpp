/*
 * Builds the state machine's data: parameters, states and transitions, looked up by hashed id or
 * by name. Names are resolved to ids and indices as each piece is added, so states must exist
 * before the transitions or default that name them. A bad name is logged and building goes on. The
 * Add calls for states and transitions return the stored element, so chained setters edit it in
 * place.
 */
#include "engine/anim/AnimatorController.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace engine {

int AnimatorHash(std::string_view name) {
    // FNV-1a: stable across runs and machines, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    // Unsigned arithmetic makes the overflow wrap in a defined way; the resulting id may be
    // negative.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

AnimatorState& AnimatorState::Speed(float value) {
    speed = value;
    return *this;
}

AnimatorState& AnimatorState::TimeFrom(std::string parameter) {
    timeParameter = std::move(parameter);
    return *this;
}

// The condition is stored even when the parameter is unknown. Dropping it would leave the
// transition with fewer conditions and so easier to take.
AnimatorTransition& AnimatorTransition::When(std::string_view parameter, ConditionMode mode, float threshold) {
    const int id = AnimatorHash(parameter);
    if (!owner->FindParameter(id))
        LogError("Animator controller: transition condition on unknown parameter '" + std::string(parameter) + "'");
    conditions.push_back({id, mode, threshold});
    return *this;
}

// The separate flag tells an exit time of 0 from none at all.
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    duration = seconds;
    return *this;
}

// The id is computed here, replacing the 0 the callers pass. Duplicates are detected by id, so two
// names with equal hashes would also clash; the first declaration stays.
AnimatorController& AnimatorController::AddParameter(AnimatorParameter parameter) {
    parameter.id = AnimatorHash(parameter.name);
    if (FindParameter(parameter.id)) {
        LogError("Animator controller: parameter '" + parameter.name + "' declared twice");
        return *this;
    }
    parameters.push_back(std::move(parameter));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    return AddParameter({std::move(name), 0, AnimatorParameterType::Float, defaultValue, false});
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter({std::move(name), 0, AnimatorParameterType::Bool, 0.0f, defaultValue});
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter({std::move(name), 0, AnimatorParameterType::Trigger, 0.0f, false});
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    Motion motion;
    // A null clip leaves the motion as monostate, so a stored clip pointer is never null here.
    if (clip) motion = std::move(clip);
    return states.emplace_back(std::move(name), std::move(motion));
}

// Unknown blend parameters are only logged; the state is added all the same.
AnimatorState& AnimatorController::AddBlendState(std::string name, BlendTree2D tree) {
    for (const std::string* p : {&tree.parameterX, &tree.parameterY})
        if (!FindParameter(AnimatorHash(*p)))
            LogError("Animator controller: blend state '" + name + "' reads unknown parameter '" + *p + "'");
    return states.emplace_back(std::move(name), Motion(std::move(tree)));
}

int AnimatorController::StateOrLog(std::string_view name, std::string_view what) const {
    const int index = FindState(name);
    if (index < 0)
        LogError("Animator controller: " + std::string(what) + " names unknown state '" + std::string(name) + "'");
    return index;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    AnimatorTransition transition(*this);
    const int fromIndex = StateOrLog(from, "transition");
    const int toIndex = StateOrLog(to, "transition");
    // The failed index -1 equals AnyState, so storing it directly would let a misspelled source
    // match from every state. NoState (-2) avoids that, and a bad source also voids the target.
    transition.from = fromIndex < 0 ? AnimatorTransition::NoState : fromIndex;
    transition.to = fromIndex < 0 || toIndex < 0 ? AnimatorTransition::NoState : toIndex;
    return transitions.emplace_back(transition);
}

// The source keeps its initial AnyState; only the target needs resolving.
AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    AnimatorTransition transition(*this);
    const int toIndex = StateOrLog(to, "transition");
    transition.to = toIndex < 0 ? AnimatorTransition::NoState : toIndex;
    return transitions.emplace_back(transition);
}

void AnimatorController::SetDefaultState(std::string_view name) {
    const int index = StateOrLog(name, "default state");
    // An unknown name leaves the earlier default in place, which is index 0 until one is set.
    if (index >= 0) defaultState = index;
}

// With duplicate names the first state added is found.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into a vector, so adding another parameter may invalidate it.
const AnimatorParameter* AnimatorController::FindParameter(int id) const {
    for (const AnimatorParameter& p : parameters)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace engine
