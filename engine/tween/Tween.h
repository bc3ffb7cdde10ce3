#pragma once
// One running tween: timing, loops, ease and callbacks. What it animates is up to the
// subclass; the manager (Tweens.h) owns every tween and hands out TweenHandles.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop plays start -> end
    Yoyo,         // odd loops play backwards, mirrored in time
    Incremental,  // every loop goes on from where the last ended
};

class Tween {
public:
    explicit Tween(float seconds) : duration(seconds) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; TweenHandle writes them, usually right after creation.
    float duration;  // seconds, or units per second when speedBased
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool speedBased = false;
    bool paused = false;
    std::uint64_t targetKey = 0;   // 0: a value tween with no target
    std::function<bool()> alive;   // the target still exists; empty: always
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    // One frame: the delay first, then the tween itself with what is left of dt.
    void Advance(float dt);
    // Stops for good. complete jumps to the end first (value, update, steps, complete).
    void Kill(bool complete);
    // Finished or killed; the manager drops it at the end of the frame.
    bool IsDone() const { return done; }
    // Turns it into a "from" tween: the target shows the given value at once and the
    // tween plays back to the current one. relativeFrom: the given value is an offset.
    virtual void MakeFrom(bool /*relativeFrom*/) {}

protected:
    // Reads the start value (the delay has just ended) and settles the end value.
    virtual void Begin() = 0;
    // Length of the way from start to end, for speed-based tweens.
    virtual float Distance() const { return 0.0f; }
    // Shows the value of loop `loop` at local time t in [0, 1] (already mirrored for yoyo).
    virtual void Apply(int loop, float t) = 0;

    bool TargetAlive() const { return !alive || alive(); }
    float Eased(float t) const { return Evaluate(ease, t); }

private:
    void Start();
    void Render(bool forceComplete);
    void RenderOnce(bool forceComplete);

    bool started = false;
    bool done = false;
    bool rendering = false;          // inside Render, its callbacks included
    bool completing = false;         // the pass that jumps to the end
    bool completeRequested = false;  // Kill(true) from one of its own callbacks
    float delayElapsed = 0.0f;
    float elapsed = 0.0f;
    int completedLoops = 0;
};

}  // namespace engine
