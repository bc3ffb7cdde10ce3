#pragma once
// The authored part of an animator: parameters, states and the transitions between
// them. One controller is shared by every animator that uses it (and by their
// clones); each animator keeps its own parameter values and playback.
//
//   auto sheet = std::make_shared<AnimatorController>();
//   sheet->AddTrigger("Close").AddTrigger("Open").AddFloat("Open Progress");
//   sheet->AddState("Lifted", lifted);                       // the first state is the default
//   sheet->AddState("Close", close);
//   sheet->AddState("Open", open).TimeFrom("Open Progress");
//   sheet->AddTransition("Lifted", "Close").IfTrigger("Close").Duration(0.1f);
//   sheet->AddAnyStateTransition("Open").IfTrigger("Open");
//
// Declare parameters before the transitions that test them; a condition on an
// unknown parameter logs a line and never holds.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/BlendTree2D.h"

namespace engine {

// A parameter's id from its name; the same name gives the same id in every run.
int AnimatorHash(std::string_view name);

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    bool defaultBool = false;
};

enum class ConditionMode {
    True,      // a bool that is true, or a trigger that is set (taking the transition resets it)
    False,     // a bool that is false
    Greater,   // float > threshold
    Less,      // float < threshold
    Equals,    // float within 1e-5 of threshold
    NotEqual,
};

struct AnimatorCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::True;
    float threshold = 0.0f;
};

// Nothing (the state writes nothing), one clip, or a 2D blend of clips.
using Motion = std::variant<std::monostate, std::shared_ptr<const AnimationClip>, BlendTree2D>;

class AnimatorState {
public:
    AnimatorState(std::string name, Motion motion) : name(std::move(name)), motion(std::move(motion)) {}

    std::string name;
    Motion motion;
    float speed = 1.0f;
    // When set, the state's normalized time is this float parameter, read every frame
    // (a lift scrubbed by a slider or a tween), and time does not run on its own.
    std::string timeParameter;

    AnimatorState& Speed(float value);
    AnimatorState& TimeFrom(std::string parameter);
};

class AnimatorController;

class AnimatorTransition {
public:
    static constexpr int AnyState = -1;
    static constexpr int NoState = -2;  // a transition whose end was misnamed: never taken

    int from = AnyState;
    int to = NoState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state
    float duration = 0.0f;  // seconds of cross-fade; 0 switches at once

    AnimatorTransition& When(std::string_view parameter, ConditionMode mode, float threshold = 0.0f);
    AnimatorTransition& IfTrigger(std::string_view trigger) { return When(trigger, ConditionMode::True); }
    AnimatorTransition& IfTrue(std::string_view parameter) { return When(parameter, ConditionMode::True); }
    AnimatorTransition& IfFalse(std::string_view parameter) { return When(parameter, ConditionMode::False); }
    AnimatorTransition& IfGreater(std::string_view p, float v) { return When(p, ConditionMode::Greater, v); }
    AnimatorTransition& IfLess(std::string_view p, float v) { return When(p, ConditionMode::Less, v); }
    AnimatorTransition& IfEquals(std::string_view p, float v) { return When(p, ConditionMode::Equals, v); }
    // Taken only once the source state's normalized time has reached the value
    // (and its conditions hold); with no conditions, taken right then.
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& Duration(float seconds);

private:
    friend class AnimatorController;
    explicit AnimatorTransition(const AnimatorController& owner) : owner(&owner) {}
    const AnimatorController* owner;
};

class AnimatorController {
public:
    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    // A second parameter of the same name logs a line and is ignored.
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);

    // The returned references stay valid while the controller lives.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorState& AddBlendState(std::string name, BlendTree2D tree);
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);
    // The state an animator starts in (and returns to on Rebind); the first by default.
    void SetDefaultState(std::string_view name);

    const std::deque<AnimatorState>& States() const { return states; }
    const std::deque<AnimatorTransition>& Transitions() const { return transitions; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    int DefaultState() const { return defaultState; }
    // -1 when there is no such state.
    int FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(int id) const;

private:
    AnimatorController& AddParameter(AnimatorParameter parameter);
    int StateOrLog(std::string_view name, std::string_view what) const;

    std::vector<AnimatorParameter> parameters;
    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> transitions;
    int defaultState = 0;
};

}  // namespace engine
