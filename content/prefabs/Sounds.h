#pragma once
// The game's clips, synthesised once on first use and shared by every scene.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace bindery::content {

struct SoundBank {
    engine::AudioClip click;    // buttons and toggles
    engine::AudioClip whoosh;   // panels sliding
    engine::AudioClip coin;     // coins paid
    engine::AudioClip success;  // a level won
    engine::AudioClip spray;    // the spray can (loop)
    engine::AudioClip plop;     // a sticker landing
    engine::AudioClip snip;     // paper cut
    engine::AudioClip music;    // background music (loop)
    // The plop a little lower and higher too: a sound heard again and again varies.
    std::vector<engine::AudioClip> plops;
};

const SoundBank& Sounds();

}  // namespace bindery::content
