#pragma once
// SoundButton: the button on the same object plays buttonSound once on every click.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace bindery {

class SoundButton : public engine::Behaviour<SoundButton> {
public:
    engine::AudioClip buttonSound;

protected:
    void Start() override;
};

}  // namespace bindery
