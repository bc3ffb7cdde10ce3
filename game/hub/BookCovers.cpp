/*
 * Decodes book covers on worker threads and turns them into textures on the calling thread. Each
 * Prefetch adds at most one batch, holding the levels it asked about and the future of their
 * pictures; Pending looks levels up in those batches, and Collect empties batches into
 * Level::bookTexture and drops them. The batch list has no lock, so these methods must all be
 * called from one thread.
 */
#include "game/hub/BookCovers.h"

#include <chrono>

#include "engine/core/Background.h"
#include "engine/render/Texture.h"
#include "engine/storage/Png.h"
#include "game/core/capture/TakeImage.h"

namespace bindery {

namespace {

std::string CoverName(const Level& level) { return level.id + "_book_texture"; }

}  // namespace

BookCovers::~BookCovers() {
    for (auto& batch : batches)
        if (batch.reads.valid()) batch.reads.wait();
}

void BookCovers::Prefetch(const std::vector<std::shared_ptr<Level>>& levels) {
    std::vector<Read> reads;
    std::vector<const Level*> asked;
    for (const auto& level : levels) {
        if (!level || level->bookTexture || Pending(*level)) continue;
        asked.push_back(level.get());
        if (auto path = TakeImage::PicturePath(CoverName(*level))) reads.push_back({level, *path, {}, 0, 0});
    }
    // With nothing to read no worker is started, and no batch is left for Pending to find.
    if (reads.empty()) return;
    // The worker touches only its own list: the paths, and the pictures it decodes.
    batches.push_back({std::move(asked), engine::RunOnWorker([reads = std::move(reads)]() mutable {
        for (Read& read : reads) {
            // A picture that is missing or fails to decode keeps an empty pixel list, which
            // Collect takes as nothing to deliver.
            if (!std::filesystem::exists(read.path)) continue;
            auto picture = engine::LoadPng(read.path);
            if (!picture || !picture->IsValid()) continue;
            read.width = picture->width;
            read.height = picture->height;
            read.pixels.resize(static_cast<size_t>(read.width) * static_cast<size_t>(read.height));
            // Rows are flipped while copying: for a picture 4 high, row 0 here takes picture row 3
            // and row 3 takes row 0.
            for (int y = 0; y < read.height; ++y)
                for (int x = 0; x < read.width; ++x)
                    read.pixels[static_cast<size_t>(y) * static_cast<size_t>(read.width) + static_cast<size_t>(x)] =
                        picture->At(x, read.height - 1 - y);
        }
        // The list is a capture, not a local variable, so without the move it would be copied,
        // pixels included.
        return std::move(reads);
    })});
}

// Levels are matched by address. A batch counts until Collect removes it, even if its worker has
// already finished.
bool BookCovers::Pending(const Level& level) const {
    for (const Batch& batch : batches)
        for (const Level* asked : batch.levels)
            if (asked == &level) return true;
    return false;
}

bool BookCovers::Collect(bool wait) {
    bool arrived = false;
    for (auto it = batches.begin(); it != batches.end();) {
        // A zero wait only polls, so an unfinished batch is passed over. With wait set the test is
        // skipped and get() below blocks until the worker is done.
        if (!wait && it->reads.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        for (Read& read : it->reads.get()) {
            // A level that gained a texture while its picture was being read keeps the one it has.
            if (read.pixels.empty() || read.level->bookTexture) continue;
            auto texture = std::make_shared<engine::Texture>(read.width, read.height, std::move(read.pixels));
            texture->name = CoverName(*read.level);
            texture->Apply();
            read.level->bookTexture = std::move(texture);
            arrived = true;
        }
        // get() has used up the future, so the batch must go; erase already yields the next one,
        // hence no increment.
        it = batches.erase(it);
    }
    return arrived;
}

}  // namespace bindery
