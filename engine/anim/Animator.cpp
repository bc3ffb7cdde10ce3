/*
 * Plays a controller's states on the object and its children. Each Update runs Evaluate, which
 * moves the playback times on, ends or starts a transition, gathers clip events, blends the pose
 * through the bindings and only then raises the events. The state lives in two playbacks, current
 * and next, the second counting only while inTransition is set. Their time is normalized, 1 being
 * one play through, and is not wrapped here. Parameter values start as copies of the controller's
 * defaults; the public setters and getters reach them through Find, which warns of mistakes, while
 * conditions and blends use the silent Lookup.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

using ClipPtr = std::shared_ptr<const AnimationClip>;
// The name getters return references, so the empty answer needs a string that outlives the call.
const std::string kNoName;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> value) { SetController(std::move(value)); }

// The bindings were made for the old controller, so they are dropped here and the next Evaluate
// binds again. The controller is stored first because ResetState reads its parameters and default
// state.
void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    bindings.Unbind();
    ResetState();
}

void Animator::ResetState() {
    values.clear();
    inTransition = false;
    transitionElapsed = transitionDuration = 0.0f;
    current = next = Playback{};
    holdTime = true;
    if (!controller) return;
    // Only a bool takes its default flag; a trigger starts unset whatever its defaultBool holds.
    for (const AnimatorParameter& p : controller->Parameters())
        values.push_back({p.id, p.type, p.defaultFloat, p.type == AnimatorParameterType::Bool && p.defaultBool});
    if (!controller->States().empty()) Enter(current, controller->DefaultState(), 0.0f);
}

// Enabling again starts over with default values and the default state, unless keepStateOnDisable
// is set. The first enable resets nothing, so parameters set before it survive.
void Animator::OnEnable() {
    if (enabledBefore && !keepStateOnDisable) ResetState();
    enabledBefore = true;
}

void Animator::Update() { Evaluate(Time::deltaTime); }

// --- parameters ----------------------------------------------------------------

std::string Animator::Label() const { return "Animator '" + gameObject().Name() + "'"; }

// Warns once per parameter id, so a mistake repeated every frame does not flood the log. A reset
// does not clear the list, and a second, different problem with the same id stays quiet.
void Animator::Warn(int id, std::string_view name, std::string_view problem) const {
    if (std::find(warned.begin(), warned.end(), id) != warned.end()) return;
    warned.push_back(id);
    std::string line = Label() + ": parameter ";
    if (name.empty())
        line.append("id ").append(std::to_string(id));
    else
        line.append("'").append(name).append("'");
    LogWarning(line.append(" ").append(problem));
}

// Returns null after a warning when the id is unknown or the type differs. Setters then do
// nothing, and getters give 0 or false.
const Animator::Value* Animator::Find(int id, AnimatorParameterType type, std::string_view name) const {
    for (const Value& v : values) {
        if (v.id != id) continue;
        // Triggers and bools share the flag; asking one as the other is still a mistake.
        if (v.type != type) {
            Warn(id, name, std::string("is a ") + TypeName(v.type) + ", not a " + TypeName(type));
            return nullptr;
        }
        return &v;
    }
    Warn(id, name, "does not exist");
    return nullptr;
}

Animator::Value* Animator::Find(int id, AnimatorParameterType type, std::string_view name) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(id, type, name));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(AnimatorHash(name), AnimatorParameterType::Float, name)) v->number = value;
}
void Animator::SetFloat(int id, float value) {
    if (Value* v = Find(id, AnimatorParameterType::Float, {})) v->number = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(AnimatorHash(name), AnimatorParameterType::Float, name);
    return v ? v->number : 0.0f;
}
float Animator::GetFloat(int id) const {
    const Value* v = Find(id, AnimatorParameterType::Float, {});
    return v ? v->number : 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(AnimatorHash(name), AnimatorParameterType::Bool, name)) v->flag = value;
}
void Animator::SetBool(int id, bool value) {
    if (Value* v = Find(id, AnimatorParameterType::Bool, {})) v->flag = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(AnimatorHash(name), AnimatorParameterType::Bool, name);
    return v && v->flag;
}
bool Animator::GetBool(int id) const {
    const Value* v = Find(id, AnimatorParameterType::Bool, {});
    return v && v->flag;
}
// The flag stays up until a transition that tests it begins or ResetTrigger clears it, so setting
// it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(AnimatorHash(name), AnimatorParameterType::Trigger, name)) v->flag = true;
}
void Animator::SetTrigger(int id) {
    if (Value* v = Find(id, AnimatorParameterType::Trigger, {})) v->flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(AnimatorHash(name), AnimatorParameterType::Trigger, name)) v->flag = false;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Find(id, AnimatorParameterType::Trigger, {})) v->flag = false;
}

// --- states --------------------------------------------------------------------

void Animator::Enter(Playback& playback, int state, float normalizedTime) {
    // With both times equal, CollectEvents sees no time passed and raises nothing until the
    // playback moves on.
    playback = {state, normalizedTime, normalizedTime};
}

// Jumps at once, dropping any cross-fade in progress. An unknown state logs an error and leaves
// the playback as it was.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        LogError(Label() + ": no state '" + std::string(state) + "'");
        return;
    }
    Enter(current, index, normalizedTime);
    inTransition = false;
    // The next Evaluate shows the state at exactly the time asked for instead of a frame's step
    // past it.
    holdTime = true;
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    // Going straight to Play also keeps transitionDuration above zero, which GetTransitionProgress
    // divides by.
    if (seconds <= 0.0f) return Play(state, normalizedTime);
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        LogError(Label() + ": no state '" + std::string(state) + "'");
        return;
    }
    // A fade begun during another replaces its target: current stays the state being left, and the
    // blend starts again from 0.
    Enter(next, index, normalizedTime);
    inTransition = true;
    transitionElapsed = 0.0f;
    transitionDuration = seconds;
    holdTime = true;
}

const std::string& Animator::GetCurrentStateName() const {
    return current.state >= 0 ? controller->States()[current.state].name : kNoName;
}

const std::string& Animator::GetNextStateName() const {
    return inTransition ? controller->States()[next.state].name : kNoName;
}

float Animator::GetTransitionProgress() const {
    return inTransition ? std::min(transitionElapsed / transitionDuration, 1.0f) : 0.0f;
}

// --- evaluation ----------------------------------------------------------------

const Animator::Value* Animator::Lookup(int id) const {
    // Unlike Find, accepts a parameter of whatever type and says nothing when there is none.
    for (const Value& v : values)
        if (v.id == id) return &v;
    return nullptr;
}

// Conditions and blends read bools and triggers as 0 or 1.
float Animator::NumberOf(const Value& v) {
    return v.type == AnimatorParameterType::Float ? v.number : (v.flag ? 1.0f : 0.0f);
}

// A missing parameter reads as 0. The result is the shared blendWeights buffer, which the next
// call overwrites, so use it up before asking for another tree's weights.
const std::vector<float>& Animator::BlendWeights(const BlendTree2D& tree) {
    const auto read = [this](const std::string& name) {
        const Value* v = Lookup(AnimatorHash(name));
        return v ? NumberOf(*v) : 0.0f;
    };
    tree.Weights({read(tree.parameterX), read(tree.parameterY)}, blendWeights);
    return blendWeights;
}

// A blend's length is the weighted sum of its clips' lengths: weights 0.25 and 0.75 on clips of 2
// s and 1 s give 1.25 s. A state with no length counts as 1 s, so that Advance never divides by
// zero.
float Animator::Length(int state) {
    const Motion& motion = controller->States()[state].motion;
    float length = 0.0f;
    if (auto* clip = std::get_if<ClipPtr>(&motion)) {
        length = (*clip)->Duration();
    } else if (auto* tree = std::get_if<BlendTree2D>(&motion)) {
        const std::vector<float>& weights = BlendWeights(*tree);
        for (size_t i = 0; i < weights.size(); ++i)
            if (tree->children[i].clip) length += weights[i] * tree->children[i].clip->Duration();
    }
    return length > 0.0f ? length : 1.0f;
}

void Animator::Advance(Playback& playback, float dt) {
    const AnimatorState& state = controller->States()[playback.state];
    if (!state.timeParameter.empty()) return;
    // Seconds become normalized time: 0.5 s at speed 1 in a 2-second state adds 0.25.
    playback.time += dt * state.speed / Length(playback.state);
}

void Animator::FollowTimeParameter(Playback& playback) const {
    const std::string& parameter = controller->States()[playback.state].timeParameter;
    if (parameter.empty()) return;
    // A missing parameter complains once and leaves the time where it is.
    if (const Value* v = Find(AnimatorHash(parameter), AnimatorParameterType::Float, parameter))
        playback.time = v->number;
}

// Every condition must hold. A transition with neither conditions nor an exit time holds at the
// first chance.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.to < 0) return false;
    // The time keeps counting through loops, so an exit time of 0.75, once passed, stays passed in
    // later loops too.
    if (transition.hasExitTime && current.time < transition.exitTime) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        const Value* parameter = Lookup(condition.parameter);
        if (!parameter) return false;
        const float value = NumberOf(*parameter);
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::True: holds = value != 0.0f; break;
            case ConditionMode::False: holds = value == 0.0f; break;
            case ConditionMode::Greater: holds = value > condition.threshold; break;
            case ConditionMode::Less: holds = value < condition.threshold; break;
            case ConditionMode::Equals: holds = std::fabs(value - condition.threshold) < 1e-5f; break;
            case ConditionMode::NotEqual: holds = std::fabs(value - condition.threshold) >= 1e-5f; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Uses up the triggers this transition tests, so one SetTrigger cannot fire it again. Bools keep
// their value, and so do triggers tested only by transitions not taken.
void Animator::BeginTransition(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions)
        for (Value& v : values)
            if (v.id == condition.parameter && v.type == AnimatorParameterType::Trigger) v.flag = false;
    if (transition.duration <= 0.0f) {
        Enter(current, transition.to, 0.0f);
        return;
    }
    Enter(next, transition.to, 0.0f);
    inTransition = true;
    transitionElapsed = 0.0f;
    transitionDuration = transition.duration;
}

// Any-state transitions first, then the current state's, each in authored order; at
// most one per evaluation, none while a cross-fade runs.
void Animator::TakeTransitions() {
    // Leaving out the current state keeps a condition that stays true from restarting that state
    // at every evaluation. A state's own transitions, below, may lead back to itself.
    for (const AnimatorTransition& t : controller->Transitions())
        if (t.from == AnimatorTransition::AnyState && t.to != current.state && Holds(t)) return BeginTransition(t);
    for (const AnimatorTransition& t : controller->Transitions())
        if (t.from == current.state && Holds(t)) return BeginTransition(t);
}

void Animator::Sample(const Playback& playback, float weight) {
    const Motion& motion = controller->States()[playback.state].motion;
    if (auto* clip = std::get_if<ClipPtr>(&motion)) {
        // Poses are added with weights, not written: at a fade of 0.25, a blend child of weight
        // 0.4 in the next state adds 0.1.
        bindings.Add(**clip, (*clip)->TimeAt(playback.time), weight);
    } else if (auto* tree = std::get_if<BlendTree2D>(&motion)) {
        const std::vector<float>& weights = BlendWeights(*tree);
        for (size_t i = 0; i < weights.size(); ++i)
            if (const auto& child = tree->children[i].clip)
                bindings.Add(*child, child->TimeAt(playback.time), weight * weights[i]);
    }
}

// Every pass over an event's time between the previous and the current evaluation,
// loops included; only clip states carry events.
void Animator::CollectEvents(const Playback& playback, std::vector<std::string>& names) const {
    auto* clip = std::get_if<ClipPtr>(&controller->States()[playback.state].motion);
    // Time that stands still or runs backwards raises no events.
    if (!clip || playback.time <= playback.previous) return;
    const AnimationClip& c = **clip;
    const float duration = c.Duration();
    for (const ClipEvent& event : c.events) {
        const float at = duration > 0.0f ? event.time / duration : 0.0f;
        if (!c.loop) {
            // The start of the span counts and its end does not, so an event exactly at the
            // current time waits for the next evaluation and is not raised twice.
            if (playback.previous <= at && at < playback.time) names.push_back(event.name);
            continue;
        }
        // k is the loop number, starting with the first pass not before the previous time. From
        // 0.9 to 2.2, an event at 0.1 starts at k = 1 and is raised twice, for 1.1 and 2.1.
        for (float k = std::ceil(playback.previous - at); at + k < playback.time; k += 1.0f) names.push_back(event.name);
    }
}

void Animator::Evaluate(float deltaTime) {
    if (!controller || current.state < 0) return;
    // Binding waits for the first evaluation after the controller is set.
    if (!bindings.Bound()) bindings.Bind(*controller, transform());

    const float dt = deltaTime * speed;
    // Taken before the times move, so that CollectEvents sees just this step's span.
    current.previous = current.time;
    next.previous = next.time;
    if (!holdTime) {
        Advance(current, dt);
        if (inTransition) {
            Advance(next, dt);
            transitionElapsed += dt;
        }
    }
    // The hold lasts one evaluation. A state entered by TakeTransitions below needs none, since
    // the advance is already over and it is shown at its start.
    holdTime = false;

    std::optional<Playback> left;  // the state a cross-fade has just finished leaving
    if (inTransition && transitionElapsed >= transitionDuration) {
        left = current;
        // The copy brings its previous time along, so events the new state passed in this step are
        // still raised; those of the state left are not.
        current = next;
        inTransition = false;
    }
    // Runs after a fade has ended, so the state just arrived in can start its next transition in
    // the same evaluation.
    if (!inTransition) TakeTransitions();
    // Comes after the transitions, so that a state entered just now takes its time from its
    // parameter before it is sampled.
    FollowTimeParameter(current);
    if (inTransition) FollowTimeParameter(next);

    // Holds copies of the names, so a listener that swaps the controller does not disturb the loop
    // that raises them.
    std::vector<std::string> events;
    CollectEvents(current, events);
    if (inTransition) CollectEvents(next, events);

    bindings.Begin();
    const float blend = GetTransitionProgress();
    // The two weights add up to 1; outside a fade the blend is 0 and current counts in full.
    Sample(current, 1.0f - blend);
    if (inTransition) Sample(next, blend);
    // Weight 0: what only the old state animated settles exactly on its rest value.
    if (left) Sample(*left, 0.0f);
    bindings.Apply();

    // After the pose, so that a listener that plays another state sees a settled animator.
    for (const std::string& name : events) onClipEvent.Invoke(name);
}

}  // namespace engine
