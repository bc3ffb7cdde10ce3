/*
 * Checks what the static Random calls draw once seeded: repeatable sequences, one pinned integer,
 * the ends of ranges and the lengths of random shapes. The calls share one generator state, so
 * each test runs InitState before its first draw and doesn't depend on the tests run before it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
    // Mixes four kinds of draw, 200 values in all, so every kind must follow the seed. Whole
    // numbers below 1000 fit a float exactly.
    const auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(Random::Value());
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-3.0f, 3.0f));
            values.push_back(Random::OnUnitSphere().x);
        }
        return values;
    };
    Random::InitState(42);
    const std::vector<float> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

// A pinned draw: a change of generator or of the bit mapping breaks every seeded replay.
TEST(Random, SeededDrawsArePinned) {
    Random::InitState(1234);
    const int a = Random::Range(0, 1000000), b = Random::Range(0, 1000000);
    Random::InitState(1234);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(0, 1000000), b);
    Random::InitState(7);
    // The pairs above only compare the generator with itself; this literal also fails when the
    // generator changes.
    EXPECT_EQ(Random::Range(0, 1 << 30), 199723223);
}

TEST(Random, IntRangeExcludesMax) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    // The span is 4,000,000,000, more than an int holds, so max - min in plain int would overflow.
    const int wide = Random::Range(-2000000000, 2000000000);
    EXPECT_GE(wide, -2000000000);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random::InitState(2);
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Range(0.1f, 0.8f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.8f);
        const float u = Random::Value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    // About 20 of 20000 even draws fall below 0.001, so a miss would mean the range isn't filled.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, ShapesHaveTheirRadius) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        EXPECT_LE(Random::InsideUnitSphere().Magnitude(), 1.0f + 1e-6f);
        EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        EXPECT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);
        const Quaternion q = Random::RotationUniform();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
