// The colour counter: texels of one colour, within a tolerance per channel.
#include <gtest/gtest.h>

#include <cmath>

#include "PaintFixture.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/PaintSphere.h"

using namespace engine;

namespace {
class ColorCounterTest : public engine::test::PaintFixture {};

// One odd texel among 36 that match the reference exactly, and whether it should be counted too.
struct ToleranceCase {
    Color32 texel;
    int tolerance;
    bool counted;
};

// The reference is (100, 150, 200, 255). In the third case three channels are each 2 off and still
// pass at tolerance 2, so differences aren't added up; the next three are 3 off in a single
// channel and fail.
const ToleranceCase kToleranceCases[] = {
    {{100, 150, 200, 255}, 0, true},  {{101, 150, 200, 255}, 0, false}, {{102, 148, 200, 253}, 2, true},
    {{103, 150, 200, 255}, 2, false}, {{100, 150, 197, 255}, 2, false}, {{100, 150, 200, 252}, 2, false},
    {{0, 150, 200, 255}, 255, true},
};
}  // namespace

TEST_F(ColorCounterTest, EachChannelMustBeWithinTheTolerance) {
    for (const auto& c : kToleranceCases) {
        std::vector<Color32> texels(37, Color32{100, 150, 200, 255});
        texels[5] = c.texel;
        const ColorCounter counter(Color32{100, 150, 200, 255}, c.tolerance);
        EXPECT_EQ(counter.Count(texels), c.counted ? 37 : 36)
            << int(c.texel.r) << "," << int(c.texel.g) << "," << int(c.texel.b) << "," << int(c.texel.a);
        // Counting a part: the same rule, over the texels marked only.
        std::vector<std::uint8_t> part(37, 0);
        // Marks the even indices 0 to 36, which is 19 texels; index 5 is odd and stays out until
        // it is marked below.
        for (size_t i = 0; i < part.size(); i += 2) part[i] = 1;
        EXPECT_EQ(counter.Count(texels, part), 19) << "texel 5 is not in the part";
        part[5] = 1;
        EXPECT_EQ(counter.Count(texels, part), c.counted ? 20 : 19);
        EXPECT_EQ(counter.Count(texels, std::vector<std::uint8_t>(3, 1)), 0) << "a part of another size";
    }
}

TEST_F(ColorCounterTest, ChannelsAtTheEndsOfTheRangeDoNotWrap) {
    std::vector<Color32> texels = {{0, 0, 0, 0}, {255, 255, 255, 255}, {253, 254, 252, 255}, {3, 0, 2, 1}, {4, 0, 0, 0}};
    // Counts (0,0,0,0) and (3,0,2,1); a red of 4 is one too far. If the bytes wrapped, 255 would
    // be 1 away from 0 and be counted.
    EXPECT_EQ(ColorCounter(Color32{0, 0, 0, 0}, 3).Count(texels), 2);
    EXPECT_EQ(ColorCounter(Color32{255, 255, 255, 255}, 3).Count(texels), 2);
}

TEST_F(ColorCounterTest, CountsAPaintedDiscExactly) {
    auto& target = Paintable("Quad", Quad(), 128);
    PaintSphere sphere;
    sphere.color = Color(0.9f, 0.3f, 0.5f, 1.0f);
    sphere.radius = 0.37f;
    sphere.Paint(target, {0.1f, -0.2f, 0}, Quaternion::identity, false);
    int expected = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // Texel centres on a quad from -1 to 1, at 64 texels per unit: column 0 lies at -1 +
            // 0.5 / 64 = -0.992. The sphere's centre is in the quad's plane, so it cuts a disc of
            // its full radius.
            float px = -1.0f + (x + 0.5f) / 64.0f, py = -1.0f + (y + 0.5f) / 64.0f;
            expected += std::hypot(px - 0.1f, py + 0.2f) <= 0.37f;
        }
    EXPECT_EQ(ColorCounter(sphere.color, 2).Count(target.BasePixels()), expected);
    // Each texel is either painted or still white, so the two counts add up to 128 * 128.
    EXPECT_EQ(ColorCounter(Color::white, 2).Count(target.BasePixels()), 128 * 128 - expected);
}
