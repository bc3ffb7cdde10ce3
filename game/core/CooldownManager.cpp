#include "game/core/CooldownManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace bindery {

Cooldown& CooldownManager::GetCoolDown() {
    for (Cooldown& cd : container)
        if (cd.isDone) return cd;
    Cooldown& made = container.emplace_back();
    made.manager = this;
    return made;
}

void CooldownManager::Add(Cooldown& cd) { pooling.push_back(&cd); }

void CooldownManager::Remove(Cooldown& cd) {
    auto it = std::find(pooling.begin(), pooling.end(), &cd);
    if (it == pooling.end()) return;
    size_t index = static_cast<size_t>(it - pooling.begin());
    pooling.erase(it);
    // Keep the walk on the entry it was about to visit.
    if (walking && index < cursor) --cursor;
}

Cooldown* CooldownManager::FindArmed(std::string_view id) {
    for (Cooldown* cd : pooling)
        if (!cd->isDone && cd->id == id) return cd;
    return nullptr;
}

void CooldownManager::Tick() {
    walking = true;
    cursor = 0;
    while (cursor < pooling.size()) {
        Cooldown* cd = pooling[cursor++];
        cd->OnUpdate();
    }
    walking = false;
}

void CooldownManager::OnEnable() {
    // Once, before the first tick: the manager outlives every scene it hears about.
    if (subscribed) return;
    subscribed = true;
    sceneListener = engine::World::Current().activeSceneChanged.AddListener(
        [this](const std::string&, const std::string&) { OnActiveSceneChanged(); });
}

void CooldownManager::Update() { Tick(); }

void CooldownManager::OnDestroy() {
    if (subscribed && engine::World::Exists()) engine::World::Current().activeSceneChanged.RemoveListener(sceneListener);
    subscribed = false;
    Singleton::OnDestroy();
}

void CooldownManager::OnActiveSceneChanged() {
    // Kill drops the entry at i (or an earlier copy of it), so i is not advanced then.
    for (size_t i = 0; i < pooling.size();) {
        Cooldown* cd = pooling[i];
        if (!cd->isDone && cd->autoKillWhenChangeScene)
            Cooldown::Kill(cd);
        else
            ++i;
    }
}

}  // namespace bindery
