#pragma once
// A small value that names one tween. Every call is a no-op once the tween has
// finished or been killed, so a handle may be kept, copied and forgotten freely.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id(id) {}

    // Fluent settings: Tweens::To(...).SetEase(Ease::InBack).SetDelay(0.5f).OnComplete(f).
    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;  // -1: endless
    TweenHandle SetRelative(bool relative = true) const;  // end = start + the given end
    // The target jumps to the given end value now and the tween plays back to where it was
    // (relative: the given value is an offset from there). No effect on punches.
    TweenHandle From(bool relative = false) const;
    TweenHandle SetSpeedBased(bool speedBased = true) const;  // duration read as units per second
    TweenHandle SetId(std::string id) const;
    // Matches the tween to the object it animates (Tweens::Kill) and lets it die silently
    // once alive() turns false.
    TweenHandle SetTarget(std::uint64_t targetKey, std::function<bool()> alive) const;
    TweenHandle OnStart(std::function<void()> callback) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnStepComplete(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;

    // complete: jump to the end and raise the completion callbacks first.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;
    bool IsActive() const;   // neither finished nor killed
    bool IsPlaying() const;  // active and not paused (its delay counts as playing)

    std::uint64_t Id() const { return id; }
    bool operator==(const TweenHandle&) const = default;

private:
    // The tween, or nullptr when it is gone.
    Tween* Get() const;

    std::uint64_t id = 0;
};

}  // namespace engine
