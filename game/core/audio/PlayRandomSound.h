#pragma once
// PlayRandomSound: plays one of its clips, picked uniformly, once on the sound player.
// PlayRandom is wired to authored events; with no clips it plays nothing.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace bindery {

class PlayRandomSound : public engine::Behaviour<PlayRandomSound> {
public:
    std::vector<engine::AudioClip> randomAudio;

    void PlayRandom() const;
};

}  // namespace bindery
