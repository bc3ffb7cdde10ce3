#pragma once
// The win panel's own sounds, synthesised once per run: a soft bell for each star that
// lands, rising from the first slot to the third, and a bright sparkle for a claim.
#include "engine/audio/AudioClip.h"

namespace bindery::content {

// index 0, 1, 2: the first, second and third star.
const engine::AudioClip& StarChime(int index);
const engine::AudioClip& ClaimSparkle();

}  // namespace bindery::content
