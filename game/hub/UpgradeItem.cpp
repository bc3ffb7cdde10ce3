/*
 * Stores the bought state in the preferences, apart from the object's visibility, and reveals a
 * purchase in two steps joined by a callback.
 */
#include "game/hub/UpgradeItem.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/PrefKeys.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/camera/CameraRemote.h"

namespace bindery {

bool UpgradeItem::IsUnlock() const {
    return engine::Prefs::GetInt(id + std::string(PrefKeys::UpgradeUnlockSuffix), 0) == 1;
}

void UpgradeItem::SetIsUnlock(bool value) const {
    engine::Prefs::SetInt(id + std::string(PrefKeys::UpgradeUnlockSuffix), value ? 1 : 0);
}

void UpgradeItem::Unlock() {
    SetIsUnlock(true);
    // The Ref is checked when the callback runs, because the item may be gone by then.
    auto complete = [self = engine::Ref<UpgradeItem>(this)] {
        if (self) self->Complete();
    };
    // Shrunk before it is shown, so it is not seen at full size first.
    transform().SetLocalScale(engine::Vector3::zero);
    Show();
    // Without a hub camera nothing would call back and the item would stay at size zero, so
    // Complete runs at once.
    if (CameraRemote* camera = CameraRemote::Instance())
        camera->Focus(transform().Position().x, std::move(complete));
    else
        complete();
}

void UpgradeItem::Show() { gameObject().SetActive(true); }

void UpgradeItem::Complete() {
    engine::DOScale(transform(), engine::Vector3::one, GrowSeconds).SetEase(engine::Ease::OutBack);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(audio);
    if (burst) {
        burst->transform().SetPosition(transform().Position());
        burst->Play();
    }
}

}  // namespace bindery
