/*
 * Passes its clip to SoundManager's effects player, or does nothing without a manager.
 */
#include "game/core/audio/PlaySound.h"

#include "game/core/audio/SoundManager.h"

namespace bindery {

void PlaySound::Play() const {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(audioClip);
}

}  // namespace bindery
