#pragma once
// Authored pictures are resource paths ("Previews/level_03"); the UI shows sprites.
#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace bindery {

// The whole picture as a sprite; nullptr for an empty path, and for a missing or
// broken picture (the resource store logs that one). Each path is decoded once per
// run and its sprite shared by every caller, which only shows it; a missing or broken
// picture is logged once and stays nullptr. Setting another content folder
// (engine::Resources::SetRoot) starts afresh. Main thread only.
std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path);

}  // namespace bindery
