#include "game/core/Cooldown.h"

#include "engine/core/Time.h"
#include "game/core/CooldownManager.h"

namespace bindery {

void Cooldown::Create(float time, std::function<void()> onComplete, std::string_view id, bool killWhenChangeScene) {
    CooldownManager* manager = CooldownManager::Instance();
    if (!manager) return;
    Cooldown& cd = manager->GetCoolDown();
    cd.currentTime = time;
    cd.id.assign(id);  // reuses the string's buffer
    cd.onComplete = std::move(onComplete);
    cd.isDone = false;
    cd.autoKillWhenChangeScene = killWhenChangeScene;
    manager->Add(cd);
}

void Cooldown::Kill(std::string_view id) {
    CooldownManager* manager = CooldownManager::Instance();
    if (!manager) return;
    Kill(manager->FindArmed(id));
}

void Cooldown::Kill(Cooldown* cd) {
    if (!cd || cd->isDone) return;
    cd->onComplete = nullptr;
    cd->currentTime = 0.0f;
    cd->autoKillWhenChangeScene = false;
    cd->isDone = true;
    cd->manager->Remove(*cd);
}

void Cooldown::OnUpdate() {
    currentTime -= engine::Time::deltaTime;
    if (currentTime > 0.0f) return;
    isDone = true;
    if (onComplete) {
        // Moved out first: the callback may re-arm this very object, which overwrites
        // onComplete while it runs.
        std::function<void()> callback = std::move(onComplete);
        onComplete = nullptr;
        callback();
    }
    // A re-armed object has a second entry at the end; the first one is the old arming.
    manager->Remove(*this);
}

}  // namespace bindery
