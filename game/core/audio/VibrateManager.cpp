/*
 * Plays a haptic pulse only while the stored flag reads unmuted; the isMute member is set beside
 * it but is not consulted here.
 */
#include "game/core/audio/VibrateManager.h"

#include "game/core/PrefKeys.h"
#include "game/core/audio/Haptics.h"
#include "game/core/audio/MuteFlag.h"

namespace bindery {

bool VibrateManager::IsMute() const { return MuteFlag::Read(PrefKeys::Vibrate); }

void VibrateManager::SetIsMute(bool value) {
    isMute = value;
    MuteFlag::Write(PrefKeys::Vibrate, value);
}

void VibrateManager::Haptic(HapticType type) const {
    if (IsMute()) return;
    Haptics::Play(type);
}

}  // namespace bindery
