#pragma once
// One function per synthesised sound; Synth looks them up by name.
#include "engine/audio/AudioClip.h"

namespace engine::synth {

AudioClip Click();
AudioClip Whoosh();
AudioClip Coin();
AudioClip Success();
AudioClip Spray();
AudioClip Plop();
AudioClip Snip();
AudioClip Music();
AudioClip Punch();
AudioClip Stitch();

}  // namespace engine::synth
