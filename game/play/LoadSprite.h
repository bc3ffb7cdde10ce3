#pragma once
// Authored pictures are resource paths ("Previews/level_03"); the UI shows sprites.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace bindery {

// The whole picture as a sprite; nullptr for an empty path, and for a missing or
// broken picture (the resource store logs that one). A path is decoded once and its
// sprite shared by every caller, which only shows it, for as long as it is kept (see
// ReleaseUnusedSprites); a missing or broken picture is logged once and stays nullptr.
// Setting another content folder (engine::Resources::SetRoot) starts afresh. Main
// thread only.
std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path);

// Starts decoding these pictures on a worker, one after another, so that a scene can
// ask for them while it is built and show them later without decoding them in a frame;
// LoadSprite then waits only for a picture the worker has not reached yet. Paths
// already loaded or on their way are skipped. Where no thread can be started (the web
// build) it does nothing, and LoadSprite decodes each picture when it is asked for.
// Main thread only.
// drawnOnly: pictures that are only ever drawn, never read back nor painted from (a
// page design on the paper): each uploads as LoadSprite first hands it out and keeps
// no pixels on the CPU from then on.
void PreloadSprites(const std::vector<std::string>& paths, bool drawnOnly = false);

// The picture shrunk to fit maxSide x maxSide (each texel the mean of the block it
// stands for; one that fits already as it is), a sprite of its own, kept and released
// like LoadSprite's: a chooser shows many pictures small, and only the chosen one whole.
std::shared_ptr<engine::Sprite> LoadThumbnail(std::string_view path, int maxSide);
// Starts shrinking these pictures on a worker, as PreloadSprites does for whole ones;
// they are only drawn, so they keep no pixels on the CPU once handed out.
void PreloadThumbnails(const std::vector<std::string>& paths, int maxSide);

// Forgets the sprites no one but this cache holds any more, so that a level's pictures
// go with its scene instead of staying for the run, and those still being decoded for
// it; a later LoadSprite decodes them again. Pictures that did not load stay known as
// missing. Hosts call it when a scene goes, before the next is built. Main thread only.
void ReleaseUnusedSprites();

}  // namespace bindery
