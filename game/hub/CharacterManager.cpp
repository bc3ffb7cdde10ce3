/*
 * Chains walks without a per-frame update: the end of each one calls Move again, and the chain
 * stops when Move finds no character, waypoint or live manager.
 */
#include "game/hub/CharacterManager.h"

#include "engine/math/Random.h"
#include "game/levels/LevelManager.h"

namespace bindery {

void CharacterManager::Start() {
    LevelManager* manager = LevelManager::Instance();
    if (manager && manager->isTriggerShowBook) return;
    Move();
}

void CharacterManager::Move() {
    if (!character || wp.empty()) return;
    // The upper bound is exclusive, so 4 waypoints give indices 0 to 3.
    const engine::Transform* target = wp[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(wp.size())))].Get();
    if (!target) return;
    const float delay = static_cast<float>(engine::Random::Range(1, 3));  // 1 or 2
    character->Move(target->Position(), delay, [self = engine::Ref<CharacterManager>(this)] {
        if (self) self->Move();
    });
}

}  // namespace bindery
