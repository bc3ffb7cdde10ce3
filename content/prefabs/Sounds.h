#pragma once
// The game's clips, shared by every scene: rendered into WAV files at build time
// (content/tools/BakeSounds.cpp) and read on first use; a sound whose file is not to be
// had (a copy installed without them) is synthesised then instead.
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
    engine::AudioClip punch;    // the punch machine's legs
    engine::AudioClip stitch;   // a stitch drawn
};

// Safe from any thread: the first call reads the clips, and a call meanwhile waits for it.
const SoundBank& Sounds();

}  // namespace bindery::content
