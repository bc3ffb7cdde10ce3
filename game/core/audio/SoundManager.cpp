/*
 * Owns two audio sources and keeps their mute flags in step with the stored settings. Awake fills
 * in missing sources and applies the stored flags; the setters then update source and store
 * together. Playback calls do nothing while their source is missing.
 */
#include "game/core/audio/SoundManager.h"

#include "engine/core/GameObject.h"
#include "game/core/PrefKeys.h"
#include "game/core/audio/MuteFlag.h"

namespace bindery {

namespace {

engine::Ref<engine::AudioSource> AddPlayer(engine::GameObject& object) {
    auto& source = object.AddComponent<engine::AudioSource>();
    // A new source stays silent until a play call asks for it.
    source.playOnAwake = false;
    return source;
}

}  // namespace

void SoundManager::Awake() {
    // A source already assigned is kept; both must exist before the mute calls below.
    if (!speaker) speaker = AddPlayer(gameObject());
    if (!music) music = AddPlayer(gameObject());
    speaker->SetMute(IsMuteSound());
    music->SetMute(IsMuteMusic());
    music->SetLoop(true);
}

bool SoundManager::IsMuteSound() const { return MuteFlag::Read(PrefKeys::Sound); }

void SoundManager::SetIsMuteSound(bool value) {
    // The setting is stored even when there is no source to mute.
    if (speaker) speaker->SetMute(value);
    MuteFlag::Write(PrefKeys::Sound, value);
}

bool SoundManager::IsMuteMusic() const { return MuteFlag::Read(PrefKeys::Music); }

void SoundManager::SetIsMuteMusic(bool value) {
    if (music) music->SetMute(value);
    MuteFlag::Write(PrefKeys::Music, value);
}

void SoundManager::PlayOneShot(const engine::AudioClip& audioClip) {
    if (speaker) speaker->PlayOneShot(audioClip);
}

void SoundManager::PlayMusic(const engine::AudioClip& audioClip) {
    // A muted track that is still playing also counts, so a new clip does not replace it.
    if (!music || music->isPlaying()) return;
    music->clip = audioClip;
    music->Play();
}

}  // namespace bindery
