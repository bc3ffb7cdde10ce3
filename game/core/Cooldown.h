#pragma once
// Cooldown: one delayed callback, run once after `time` seconds of game time.
// Timer objects live in CooldownManager's pool for the whole run and are reused, so
// Create returns nothing: callers address a timer only by its id.
#include <functional>
#include <string>
#include <string_view>

namespace bindery {

class CooldownManager;

class Cooldown {
public:
    float currentTime = 0.0f;  // seconds left
    std::string id;            // for Kill(id); may be empty, need not be unique
    std::function<void()> onComplete;
    bool autoKillWhenChangeScene = false;
    bool isDone = true;        // free: finished, cancelled or never armed

    // Arms a pooled timer. Arming allocates nothing once the pool is big enough, as
    // long as the callback's captures fit std::function's small buffer (two pointers).
    static void Create(float time, std::function<void()> onComplete, std::string_view id = {},
                       bool killWhenChangeScene = false);
    // Cancels the first armed timer with this id (its callback does not run).
    static void Kill(std::string_view id);
    // Cancels this timer; nothing for nullptr or a timer that is not armed.
    static void Kill(Cooldown* cd);

    const std::string& GetID() const { return id; }
    float GetRemaining() const { return currentTime; }
    // One frame: count down by Time::deltaTime; at zero or below, free the object,
    // run the callback, then leave the manager's armed list.
    void OnUpdate();

private:
    friend class CooldownManager;
    CooldownManager* manager = nullptr;  // the pool this object belongs to
};

}  // namespace bindery
