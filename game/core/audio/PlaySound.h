#pragma once
// PlaySound: plays its clip once on the sound player; Play is wired to authored events.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace bindery {

class PlaySound : public engine::Behaviour<PlaySound> {
public:
    engine::AudioClip audioClip;

    void Play() const;
};

}  // namespace bindery
