#pragma once
// The covers of the gallery's books, read ahead of need. When the spare room is moved
// alongside the current one, the covers of the books it is about to show are decoded
// on a worker thread; the refill as the camera crosses over then only picks them up,
// instead of decoding fourteen pictures inside one frame.
//
// Pictures land in the levels' own caches (Level::bookTexture), on the main thread; a
// cover already cached is not read again, and a missing file is left for the refill to
// find missing. Destroying the set waits for the reads under way.
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bitmap.h"
#include "game/levels/Level.h"

namespace bindery {

class BookCovers {
public:
    BookCovers() = default;
    // A copy (a cloned gallery) starts with nothing under way.
    BookCovers(const BookCovers&) {}
    BookCovers& operator=(const BookCovers&) = delete;
    ~BookCovers();

    // Starts reading the covers of these levels that are not cached yet.
    void Prefetch(const std::vector<std::shared_ptr<Level>>& levels);
    // Puts the covers read so far into their levels; wait: also those still being read.
    // True when any cover arrived.
    bool Collect(bool wait);
    // This level's cover is being read now.
    bool Pending(const Level& level) const;

private:
    struct Read {
        std::shared_ptr<Level> level;
        std::filesystem::path path;
        // Decoded and laid out as the texture keeps it (bottom row first), so that
        // the main thread only hands the pixels over.
        std::vector<engine::Color32> pixels;
        int width = 0, height = 0;
    };
    struct Batch {
        std::vector<const Level*> levels;  // whose covers it reads
        std::future<std::vector<Read>> reads;
    };
    std::vector<Batch> batches;
};

}  // namespace bindery
