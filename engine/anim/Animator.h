#pragma once
// Plays an AnimatorController on its object: one current state, at most one
// cross-fade into a next state, parameters that drive the transitions. The world
// ticks it in Update with the scaled frame time.
//
// Calls take effect at once for the state machine (GetCurrentStateName changes
// right away); the pose follows at the animator's next evaluation, which shows the
// state at exactly the asked time before time runs on.
//
// Time keeping: normalized time counts plays through the state (1.5 = halfway
// through the second loop) and keeps growing past 1 on a clip that does not loop,
// which then holds its last pose. A state with nothing to play, or a clip of a
// single key, keeps time as if it lasted one second.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorBindings.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Animator : public Behaviour<Animator> {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Same as AnimatorHash: ids for the int overloads, computed once by callers.
    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // Starts over in the controller's default state with its default parameters.
    void SetController(std::shared_ptr<const AnimatorController> value);

    float speed = 1.0f;  // multiplies all of the animator's time
    // Off (the default): being enabled again starts over in the default state with
    // default parameters. On: state and parameters survive a disable.
    bool keepStateOnDisable = false;
    // Clip events, by name, as the playing clips pass their times.
    Event<const std::string&> onClipEvent;

    // --- parameters: an unknown name or a wrong type logs once and does nothing ---
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    // A trigger stays set until a transition that tests it is taken (or it is reset).
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // --- states: an unknown state name logs a line and changes nothing ---
    void Play(std::string_view state, float normalizedTime = 0.0f);
    // Blends from the current pose into the state over `seconds` (0: Play). A
    // cross-fade already running is cut short: its source stays the current state.
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0.0f);
    // Back to the default state and default parameter values.
    void ResetState();

    bool IsInTransition() const { return inTransition; }
    // During a cross-fade the current state is the one being left. "" without a controller.
    const std::string& GetCurrentStateName() const;
    const std::string& GetNextStateName() const;  // "" when not in transition
    float GetCurrentNormalizedTime() const { return current.time; }
    // 0..1 through the running cross-fade; 0 when none runs.
    float GetTransitionProgress() const;

    // Advances by deltaTime seconds (times speed) and writes the pose. Update calls it
    // with the frame's time; tests and tools may call it directly.
    void Evaluate(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Playback {
        int state = -1;
        float time = 0.0f;      // normalized
        float previous = 0.0f;  // normalized time at the evaluation before
    };
    struct Value {
        int id;
        AnimatorParameterType type;
        float number;
        bool flag;
    };

    const Value* Lookup(int id) const;
    static float NumberOf(const Value& value);
    // Lookups for the public setters and getters: these complain once per parameter.
    Value* Find(int id, AnimatorParameterType type, std::string_view name);
    const Value* Find(int id, AnimatorParameterType type, std::string_view name) const;
    std::string Label() const;
    void Warn(int id, std::string_view name, std::string_view problem) const;
    void Enter(Playback& playback, int state, float normalizedTime);

    void Advance(Playback& playback, float dt);
    void FollowTimeParameter(Playback& playback) const;
    void TakeTransitions();
    bool Holds(const AnimatorTransition& transition) const;
    void BeginTransition(const AnimatorTransition& transition);
    // Seconds of one play through the state; blends take their clips' weighted mean.
    float Length(int state);
    const std::vector<float>& BlendWeights(const BlendTree2D& tree);
    void Sample(const Playback& playback, float weight);
    void CollectEvents(const Playback& playback, std::vector<std::string>& names) const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Value> values;
    Playback current, next;
    bool inTransition = false;
    float transitionElapsed = 0.0f;
    float transitionDuration = 0.0f;
    bool holdTime = true;  // the next evaluation shows the state as asked, without advancing
    bool enabledBefore = false;
    mutable std::vector<int> warned;  // ids already complained about
    std::vector<float> blendWeights;  // scratch
    AnimatorBindings bindings;
};

}  // namespace engine
