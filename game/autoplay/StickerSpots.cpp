/*
 * Spreads points over the cover's top using nothing but its bounds; a count of zero or less gives
 * an empty list.
 */
#include "game/autoplay/StickerSpots.h"

namespace bindery::autoplay {

std::vector<engine::Vector3> StickerSpots(const Sight::Cover& cover, int count) {
    std::vector<engine::Vector3> spots;
    const engine::Vector3 size = cover.max - cover.min;
    for (int i = 0; i < count; ++i) {
        const float across = i % 2 == 0 ? 0.35f : 0.65f;
        // Dividing by count + 1 keeps spots off both edges: for count 3, down is 0.25, 0.5 and
        // 0.75.
        const float down = (float(i) + 1.0f) / (float(count) + 1.0f);
        spots.push_back({cover.min.x + size.x * across, cover.Top(), cover.max.z - size.z * down});
    }
    return spots;
}

}  // namespace bindery::autoplay
