#pragma once
// BackgroundMusic: starts its clip as the music when it first comes on, unless music
// already plays (a track started in another scene goes on).
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace bindery {

class BackgroundMusic : public engine::Behaviour<BackgroundMusic> {
public:
    engine::AudioClip audioClip;

protected:
    void Start() override;
};

}  // namespace bindery
