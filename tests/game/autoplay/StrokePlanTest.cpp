// The bot's zig-zag over a cover: every part of it within a spray's reach of a stroke,
// the strokes alternating in direction, and a later pass between the earlier rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "game/autoplay/StrokePlan.h"

namespace bindery::autoplay {
namespace {

constexpr float kSprayRadius = 0.12f;  // the can's paint radius
const Sight::Cover kCover{{-0.7f, 0.05f, -1.0f}, {0.7f, 0.09f, 1.0f}};

std::vector<std::vector<engine::Vector3>> Strokes(int pass) {
    std::mt19937 random(1);
    StrokePlan plan(kCover, pass, random);
    std::vector<std::vector<engine::Vector3>> strokes;
    for (; !plan.Done(); plan.NextStroke()) strokes.push_back(plan.Stroke());
    return strokes;
}

TEST(StrokePlan, OnePassReachesEveryPartOfTheCoverAndZigZags) {
    const auto strokes = Strokes(0);
    ASSERT_GE(strokes.size(), 2u);
    for (size_t i = 0; i < strokes.size(); ++i) {
        const auto& s = strokes[i];
        ASSERT_EQ(s.size(), 2u);
        EXPECT_FLOAT_EQ(s[0].y, kCover.Top());
        // From edge to edge, the other way round from the stroke before.
        EXPECT_LE(std::min(s[0].x, s[1].x) - kSprayRadius, kCover.min.x);
        EXPECT_GE(std::max(s[0].x, s[1].x) + kSprayRadius, kCover.max.x);
        if (i > 0) {
            EXPECT_NE(s[0].x < s[1].x, strokes[i - 1][0].x < strokes[i - 1][1].x) << i;
        }
    }
    // Far edge first; no gap between rows, nor at either edge, wider than a spray.
    std::vector<float> rows;
    for (const auto& s : strokes) rows.push_back((s[0].z + s[1].z) * 0.5f);
    EXPECT_TRUE(std::is_sorted(rows.rbegin(), rows.rend()));
    EXPECT_GE(rows.front() + kSprayRadius, kCover.max.z);
    EXPECT_LE(rows.back() - kSprayRadius, kCover.min.z);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1] - rows[i], 2 * kSprayRadius) << i;
}

TEST(StrokePlan, TheNextPassLiesBetweenTheRowsOfTheFirst) {
    const auto first = Strokes(0), second = Strokes(1);
    ASSERT_FALSE(second.empty());
    for (size_t i = 0; i + 1 < first.size() && i < second.size(); ++i) {
        const float z = (second[i][0].z + second[i][1].z) * 0.5f;
        EXPECT_LT(z, (first[i][0].z + first[i][1].z) * 0.5f) << i;
        EXPECT_GT(z, (first[i + 1][0].z + first[i + 1][1].z) * 0.5f) << i;
    }
}

}  // namespace
}  // namespace bindery::autoplay
