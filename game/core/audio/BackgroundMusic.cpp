/*
 * Hands its clip to SoundManager on Start, or does nothing without a manager.
 */
#include "game/core/audio/BackgroundMusic.h"

#include "game/core/audio/SoundManager.h"

namespace bindery {

void BackgroundMusic::Start() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(audioClip);
}

}  // namespace bindery
