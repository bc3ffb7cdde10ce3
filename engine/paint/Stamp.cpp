/*
 * Fuses texel blocks that overlap, so that a stamp's loop visits no texel twice.
 */
#include "engine/paint/Stamp.h"

namespace engine {

void Stamp::MergeOverlapping(std::vector<TexelRect>& blocks) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < blocks.size() && !merged; ++i)
            for (size_t j = i + 1; j < blocks.size(); ++j) {
                if (blocks[i].Intersect(blocks[j]).Empty()) continue;
                // The grown block may now reach ones already compared, so the scan restarts.
                blocks[i] = blocks[i].Union(blocks[j]);
                blocks.erase(blocks.begin() + long(j));
                merged = true;
                break;
            }
    }
}

}  // namespace engine
