/*
 * Hands a state name straight to the animator, keeping no record of it.
 */
#include "game/core/camera/CameraState.h"

namespace bindery {

void CameraState::ActiveState(std::string_view state) {
    if (animation) animation->Play(state);
}

}  // namespace bindery
