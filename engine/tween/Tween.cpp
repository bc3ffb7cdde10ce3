/*
 * Turns frame time into a loop index and a local time for the subclass to show. Advance uses up
 * the delay, runs Start once, then renders. Kill(true) goes through the same Render, so both raise
 * callbacks in the same order. Callbacks may kill the tween, so its flags are tested again after
 * them.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace engine {

void Tween::Advance(float dt) {
    if (done || paused) return;
    if (!TargetAlive()) {
        done = true;  // the target was destroyed: die silently
        return;
    }
    if (!started) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Time past the delay is not lost: a delay of 0.5 with 0.6 elapsed starts the tween 0.1
        // in.
        dt = delayElapsed - delay;
        Start();
        if (done) return;
    }
    elapsed += dt;
    Render(false);
}

void Tween::Kill(bool complete) {
    if (done) return;
    if (!complete || !TargetAlive()) {
        done = true;
        return;
    }
    if (rendering) {  // asked from one of its own callbacks: finish once they return
        // A Kill(true) during the completing pass is ignored, as the end is already being shown.
        completeRequested = !completing;
        return;
    }
    if (!started) {
        Start();
        if (done) return;
    }
    Render(true);
}

void Tween::Start() {
    Begin();
    // Begin comes first because a value tween's Distance needs its start and change: 10 units at 4
    // per second become 2.5 seconds.
    if (speedBased) duration = duration > 0.0f ? Distance() / duration : 0.0f;
    started = true;
    if (onStart) onStart();
}

void Tween::Render(bool forceComplete) {
    rendering = true;
    completing = forceComplete;
    RenderOnce(forceComplete);
    if (!done && completeRequested) {
        completeRequested = false;
        completing = true;
        RenderOnce(true);
    }
    rendering = false;
}

void Tween::RenderOnce(bool forceComplete) {
    const bool endless = loops < 0;
    int loop;
    float t;
    bool finished = true;
    if (duration <= 0.0f) {
        loop = endless ? completedLoops : loops - 1;
        t = 1.0f;
    } else if (forceComplete) {
        // Endless tweens complete at the end of the loop they are in.
        loop = endless ? static_cast<int>(elapsed / duration) : loops - 1;
        t = 1.0f;
    } else if (!endless && elapsed >= duration * static_cast<float>(loops)) {
        loop = loops - 1;
        t = 1.0f;
    } else {
        finished = false;
        loop = static_cast<int>(std::floor(elapsed / duration));
        if (!endless && loop >= loops) loop = loops - 1;
        t = std::fmin(1.0f, (elapsed - static_cast<float>(loop) * duration) / duration);
    }

    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(loop, backwards ? 1.0f - t : t);
    if (onUpdate) onUpdate();
    if (done || completeRequested) return;

    // completedLoops lasts between passes, so a long frame raises one step per loop crossed, and a
    // completing pass raises just those left.
    const int stepsDone = finished ? loop + 1 : loop;
    while (completedLoops < stepsDone) {
        ++completedLoops;
        if (onStepComplete) onStepComplete();
        if (done || completeRequested) return;
    }
    if (finished) {
        done = true;
        if (onComplete) onComplete();
    }
}

}  // namespace engine
