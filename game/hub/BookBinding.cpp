/*
 * Sets the application's target frame rate to 60 as soon as the component wakes.
 */
#include "game/hub/BookBinding.h"

#include "engine/app/Application.h"

namespace bindery {

void BookBinding::Awake() { engine::Application::targetFrameRate = TargetFrameRate; }

}  // namespace bindery
