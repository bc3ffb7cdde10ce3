#pragma once
// A decoration of the hub, hidden until it is bought. Unlocking it flies the hub
// camera over to it, where it grows into place with its sound.
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace bindery {

class UpgradeItem : public engine::Behaviour<UpgradeItem> {
public:
    static constexpr float GrowSeconds = 0.25f;

    std::string id;        // "item_upgrade_" + its place in the shop's list
    std::string nameItem;  // shown in the shop
    int price = 0;         // coins
    std::shared_ptr<engine::Sprite> sprite;  // shown in the shop
    engine::AudioClip audio;                 // played as it grows in; the shop sets it
    engine::Ref<engine::ParticleSystem> burst;  // played as it grows in, when there is one
    bool IsChoose = false;  // offered by a slot during this visit

    // "<id>_is_unlock": only a stored 1 reads as true.
    bool IsUnlock() const;
    void SetIsUnlock(bool value) const;

    // Stores the unlock, shows it at no size and flies the camera to it; Complete grows it.
    void Unlock();
    void Show();
    void Complete();

    void Refs(engine::RefVisitor& visit) override { visit(burst); }
};

}  // namespace bindery
