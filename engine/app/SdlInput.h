#pragma once
// Turns SDL's mouse, touch and keyboard events into the engine's queued input.
#include <SDL.h>

#include <map>

namespace engine {

class SdlInput {
public:
    // pixelScale: drawable pixels per window point (high-DPI screens).
    void Handle(const SDL_Event& event, float pixelScale);

private:
    int FingerIndex(SDL_FingerID id, bool create);
    std::map<SDL_FingerID, int> fingers;  // SDL id -> our finger index (0 is the mouse)
};

}  // namespace engine
