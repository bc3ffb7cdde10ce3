#pragma once
// CooldownManager: the pool of Cooldown timers and the per-frame tick that runs them.
// Made on the first Cooldown::Create and kept for the whole run.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Cooldown.h"
#include "game/core/Singleton.h"

namespace bindery {

class CooldownManager : public Singleton<CooldownManager> {
public:
    static constexpr const char* TypeName = "CooldownManager";

    CooldownManager() = default;
    // A copy starts with an empty pool: timers belong to the manager that made them.
    CooldownManager(const CooldownManager& other) : Singleton(other) {}

    // The first free timer of the pool, or a new one appended to it.
    Cooldown& GetCoolDown();
    void Add(Cooldown& cd);     // appends to the armed list
    void Remove(Cooldown& cd);  // drops its first entry from the armed list
    // The first armed timer with this id, or nullptr.
    Cooldown* FindArmed(std::string_view id);

    // One frame of every armed timer, in arming order. Each timer armed when the walk
    // begins advances exactly once, even when earlier ones leave the list; timers
    // armed by callbacks during the walk are reached by it too.
    void Tick();

    int PoolSize() const { return static_cast<int>(container.size()); }
    int ArmedCount() const { return static_cast<int>(pooling.size()); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnActiveSceneChanged();

    std::deque<Cooldown> container;  // every timer ever made; stable addresses, never shrinks
    std::vector<Cooldown*> pooling;  // armed timers in arming order
    size_t cursor = 0;               // next entry of the walk in progress
    bool walking = false;
    bool subscribed = false;
    engine::ListenerId sceneListener = 0;
};

}  // namespace bindery
