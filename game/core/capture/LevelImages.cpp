/*
 * Loads level pictures on demand into fields of the level itself, and drops them again once nobody
 * else holds them.
 */
#include "game/core/capture/LevelImages.h"

#include <string>

#include "game/core/capture/TakeImage.h"

namespace bindery::LevelImages {
namespace {

// The cache is taken by reference, so the assignment fills the level's own field.
std::shared_ptr<engine::Texture> Cached(std::shared_ptr<engine::Texture>& cache, const std::string& name) {
    if (!cache) cache = TakeImage::LoadImage(name);
    return cache;
}

}  // namespace

std::shared_ptr<engine::Texture> ImageDone(Level& level) { return Cached(level.texture, level.id + std::string(ImageDoneSuffix)); }

std::shared_ptr<engine::Texture> ImageBook(Level& level) {
    return Cached(level.bookTexture, level.id + std::string(BookTextureSuffix));
}

bool SaveBookTexture(const Level& level, const engine::Texture& texture) {
    return TakeImage::SaveTexture(level.id + std::string(BookTextureSuffix), texture);
}

void ReleaseUnused(const std::vector<std::shared_ptr<Level>>& levels) {
    for (const auto& level : levels) {
        if (!level) continue;
        // A count of 1 means the level is the sole holder; one more holder makes it 2 and the
        // picture stays.
        for (std::shared_ptr<engine::Texture>* cache : {&level->texture, &level->bookTexture})
            if (cache->use_count() == 1) cache->reset();
    }
}

}  // namespace bindery::LevelImages
