#pragma once
// The game's sounds, synthesised at load instead of shipped as files: soft, short and
// click-free (every one-shot starts and ends at silence; loops wrap seamlessly). The
// same name always renders the same samples.
//
//   click    button press, a round pop        whoosh   a panel sliding past
//   coin     two-tone bell                    success  rising arpeggio jingle
//   spray    paint hiss (loop)                plop     a sticker landing
//   snip     scissors through paper           music    pastel pad and arpeggio (loop)
//   punch    a hole through a stack of paper  stitch   thread pulled through paper
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class Synth {
public:
    // Renders the named sound now (music takes longest, some tens of milliseconds).
    // An unknown name gives an empty clip and one log line.
    static AudioClip Make(std::string_view name);
    static std::span<const std::string_view> Names();
    // The sound is meant to be played looping ("spray", "music").
    static bool IsLoop(std::string_view name);
};

}  // namespace engine
