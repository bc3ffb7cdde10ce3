#pragma once
// Replay: the gameplay scene's replay button. It takes the running play back (so the
// restart does not count twice, for the brush offer either), covers the screen and loads
// the level again. After the win it does nothing.
#include "engine/core/Component.h"

namespace bindery {

class Replay : public engine::Behaviour<Replay> {
public:
    // Wired to the replay button's click list.
    void PlayAgain();
};

}  // namespace bindery
