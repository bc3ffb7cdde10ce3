#pragma once
// A level's two picture files, read through its run-time caches:
//   ImageDone  "<id>_image_done.png", the photograph of the finished notebook (level list)
//   ImageBook  "<id>_book_texture.png", its painted cover (the book in the room gallery)
// A read returns the cache when it holds a texture; otherwise it loads the file into the
// cache. No picture stays uncached, so a later read tries the file again; a loaded one
// stays, even when the file is rewritten, until ReleaseUnused finds nothing else
// showing it. Setting a cache is plain assignment to level.texture / level.bookTexture.
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "game/levels/Level.h"

namespace bindery::LevelImages {

std::shared_ptr<engine::Texture> ImageDone(Level& level);
std::shared_ptr<engine::Texture> ImageBook(Level& level);
// Saves texture as the level's book picture, replacing the file, through
// TakeImage::SaveTexture (written in the background); the cache is left alone. False,
// logged, when it could not be saved.
bool SaveBookTexture(const Level& level, const engine::Texture& texture);
// Empties the caches of these levels whose pictures nothing else holds: hosts call it
// when a scene goes, so that the hub's pictures of every level made do not pile up
// over a run; the next read loads the file again.
void ReleaseUnused(const std::vector<std::shared_ptr<Level>>& levels);

}  // namespace bindery::LevelImages
