/*
 * Picks a clip by random index and passes it to SoundManager.
 */
#include "game/core/audio/PlayRandomSound.h"

#include "engine/math/Random.h"
#include "game/core/audio/SoundManager.h"

namespace bindery {

void PlayRandomSound::PlayRandom() const {
    if (randomAudio.empty()) return;
    // The index stays in bounds only while Range excludes its upper bound, here the list's size.
    const auto& clip = randomAudio[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(randomAudio.size())))];
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(clip);
}

}  // namespace bindery
