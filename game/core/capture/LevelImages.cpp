#include "game/core/capture/LevelImages.h"

#include <string>

#include "game/core/capture/TakeImage.h"

namespace bindery::LevelImages {
namespace {

std::shared_ptr<engine::Texture> Cached(std::shared_ptr<engine::Texture>& cache, const std::string& name) {
    if (!cache) cache = TakeImage::LoadImage(name);
    return cache;
}

}  // namespace

std::shared_ptr<engine::Texture> ImageDone(Level& level) { return Cached(level.texture, level.id + "_image_done"); }

std::shared_ptr<engine::Texture> ImageBook(Level& level) {
    return Cached(level.bookTexture, level.id + "_book_texture");
}

bool SaveBookTexture(const Level& level, const engine::Texture& texture) {
    return TakeImage::SaveTexture(level.id + "_book_texture", texture);
}

}  // namespace bindery::LevelImages
