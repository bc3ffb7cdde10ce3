// How many stamps a frame of spraying makes, read back from the painted texture.
#include <gtest/gtest.h>

#include "tests/game/spray/SprayFixture.h"

namespace bindery::test {
namespace {

using engine::Vector3;

struct StrokeCase {
    const char* name;
    float smoothedDistance;  // from the smoothed paint point to the new hit point
    int stamps;
};

class SprayStrokeTest : public SprayFixture, public ::testing::WithParamInterface<StrokeCase> {};

// The press snaps the paint point to the hit point (no stamp: it is already there);
// the next frame's move of d leaves the smoothed point 0.9·d behind the new hit point,
// and the stroke makes ceil(20 × that distance) stamps closing in on it.
TEST_P(SprayStrokeTest, StampsTwentyPerUnitLeftToCover) {
    const StrokeCase& c = GetParam();
    const float move = c.smoothedDistance / 0.9f;
    Down(ScreenOf(0, 0));
    EXPECT_EQ(RedAt(1, 0), 255) << "the press itself makes no stamp";

    MoveTo(ScreenOf(move, 0));
    EXPECT_EQ(RedAt(1 + move, 0), RedAfter(c.stamps));
}

INSTANTIATE_TEST_SUITE_P(Stroke, SprayStrokeTest,
                         ::testing::Values(StrokeCase{"Still", 0.0f, 0}, StrokeCase{"Sixteenth", 0.0625f, 2},
                                           StrokeCase{"Eighth", 0.125f, 3}, StrokeCase{"QuarterLess", 0.2125f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SprayFixture, PaintPointNearTheFingerStampsOnceAtTheHitPoint) {
    spray->transform().SetPosition({0, 2, 0});  // the nozzle right above the finger
    Down(ScreenOf(0, 0));
    EXPECT_EQ(RedAt(0, 0), RedAfter(1));
    Frames();
    EXPECT_EQ(RedAt(0, 0), RedAfter(2));
}

TEST_F(SprayFixture, OnPaintFiresAtTheFirstStampOnlyAcrossColourChanges) {
    int fired = 0;
    spray->onPaint.AddListener([&] { ++fired; });
    spray->transform().SetPosition({0, 2, 0});
    Down(ScreenOf(0, 0));
    spray->Init(engine::Color::red);
    Frames(3);
    Up(ScreenOf(0, 0));
    Down(ScreenOf(0, 0));
    EXPECT_EQ(fired, 1);
}

TEST_F(SprayFixture, CanFollowsTheFingerAtItsHeightInsideItsBox) {
    Down(ScreenOf(0, 0));
    ExpectNear(spray->transform().Position(), {1, 2, 0});
    MoveTo(ScreenOf(0.5f, -1.0f));
    ExpectNear(spray->transform().Position(), {1.5f, 2, -1});
    spray->height = 7.0f;  // above max.y
    MoveTo(ScreenOf(2.5f, 3.5f));
    ExpectNear(spray->transform().Position(), {3, 5, 3});

    // A new press keeps the can where it is: the offset is taken again.
    Up(ScreenOf(2.5f, 3.5f));
    Down(ScreenOf(-1, 0));
    ExpectNear(spray->transform().Position(), {3, 5, 3});
    MoveTo(ScreenOf(-1.5f, 0));
    ExpectNear(spray->transform().Position(), {2.5f, 5, 3});
}

}  // namespace
}  // namespace bindery::test
