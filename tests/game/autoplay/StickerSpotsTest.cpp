// Where the bot puts the stickers asked for: on the cover, well inside its edges, and
// far enough apart that none covers another.
#include <gtest/gtest.h>

#include "game/autoplay/StickerSpots.h"

namespace bindery::autoplay {
namespace {

constexpr float kStickerRadius = 0.2f;  // half a sticker's width on the cover, roughly
const Sight::Cover kCover{{-0.7f, 0.05f, -1.0f}, {0.7f, 0.09f, 1.0f}};

TEST(StickerSpots, EachStickerHasItsOwnSpotInsideTheCover) {
    for (int count : {1, 2, 3, 5}) {
        const auto spots = StickerSpots(kCover, count);
        ASSERT_EQ(spots.size(), size_t(count));
        for (size_t i = 0; i < spots.size(); ++i) {
            EXPECT_FLOAT_EQ(spots[i].y, kCover.Top());
            EXPECT_GT(spots[i].x - kStickerRadius, kCover.min.x) << count << " " << i;
            EXPECT_LT(spots[i].x + kStickerRadius, kCover.max.x) << count << " " << i;
            EXPECT_GT(spots[i].z - kStickerRadius, kCover.min.z) << count << " " << i;
            EXPECT_LT(spots[i].z + kStickerRadius, kCover.max.z) << count << " " << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_GT((spots[i] - spots[j]).Magnitude(), 2 * kStickerRadius) << count << " " << i << " " << j;
        }
    }
}

}  // namespace
}  // namespace bindery::autoplay
