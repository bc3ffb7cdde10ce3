#pragma once
// SoundManager: the game's one player for sound effects (`speaker`) and its one
// looping music player (`music`), muted by the stored "sound" and "music" settings.
// The mute is a flag of the player, so sounds other code plays on `speaker` obey it too.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/Singleton.h"

namespace bindery {

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr const char* TypeName = "SoundManager";

    engine::Ref<engine::AudioSource> speaker;  // one-shot effects
    engine::Ref<engine::AudioSource> music;    // background music

    // "sound": true only when stored as 1. Setting it mutes `speaker` at once and stores 1 or 0.
    bool IsMuteSound() const;
    void SetIsMuteSound(bool value);
    // "music": the same for `music`.
    bool IsMuteMusic() const;
    void SetIsMuteMusic(bool value);

    // The clip once on `speaker`, on top of whatever plays.
    void PlayOneShot(const engine::AudioClip& audioClip);
    // Starts the clip on `music` unless music already plays: the current track goes on.
    void PlayMusic(const engine::AudioClip& audioClip);

    void Refs(engine::RefVisitor& visit) override { visit(speaker, music); }

protected:
    // Makes any player not authored and applies the stored settings to both.
    void Awake() override;
};

}  // namespace bindery
