#pragma once
// Authored pictures are resource paths ("Previews/level_03"); the UI shows sprites.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace bindery {

// The whole picture as a sprite; nullptr for an empty path, and for a missing or
// broken picture (the resource store logs that one). Each path is decoded once per
// run and its sprite shared by every caller, which only shows it; a missing or broken
// picture is logged once and stays nullptr. Setting another content folder
// (engine::Resources::SetRoot) starts afresh. Main thread only.
std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path);

// Starts decoding these pictures on a worker, one after another, so that a scene can
// ask for them while it is built and show them later without decoding them in a frame;
// LoadSprite then waits only for a picture the worker has not reached yet. Paths
// already loaded or on their way are skipped. Where no thread can be started (the web
// build) it does nothing, and LoadSprite decodes each picture when it is asked for.
// Main thread only.
void PreloadSprites(const std::vector<std::string>& paths);

}  // namespace bindery
