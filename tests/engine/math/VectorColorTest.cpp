/*
 * Pins the arithmetic of the vector and colour types on small values worked out by hand. Their ==
 * allows a small difference, and EXPECT_EQ goes through it, so most vector and colour results here
 * are compared with that tolerance. Where a single number matters, the tests use float
 * comparisons, and 8-bit colours are compared as Color32.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

TEST(Vector, EqualityIsWithinOneHundredThousandth) {
    // The gap here is 0.000005, under the limit of 0.00001; on the next line it is 0.00002, over
    // it.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000005f, 2, 3));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.00002f, 2, 3));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1, 2.000009f));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.1f));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000001f));
}

TEST(Vector, NormalisingATinyVectorGivesZero) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero);
    EXPECT_EQ(Vector3(0, 0, 0).Normalized(), Vector3::zero);
    EXPECT_EQ(Vector3(0, 3, 4).Normalized(), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::zero);
    // A length of 0.00002 is still normalised while 0.000001 gave zero, so the cut-off lies
    // between them. The float comparison keeps the tolerance of the vector == out of it.
    EXPECT_FLOAT_EQ(Vector3(2e-5f, 0, 0).Normalized().x, 1.0f);
}

TEST(Vector, ConstantsFollowLeftHandedYUp) {
    // (1,0,0) x (0,1,0) is (0,0,1). Flipping the sign of forward would break this line and the
    // next.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::left, -Vector3::right);
    EXPECT_EQ(Vector3::back, -Vector3::forward);
    EXPECT_EQ(Vector3::down, -Vector3::up);
    EXPECT_EQ(Vector3::one, Vector3(1, 1, 1));
}

TEST(Vector, LerpClampsAndUnclampedExtrapolates) {
    const Vector3 a(0, 0, 0), b(2, 4, 6);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1, 2, 3));
    // Lerp holds t within 0 to 1, so 2 gives b and -1 gives a; LerpUnclamped carries on to twice
    // b.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(4, 8, 12));
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(2, 2), 3.0f), Vector2(2, 2));
}

TEST(Vector, Geometry) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
    // A zero vector has no direction; the angle is given as 0 instead of a NaN from dividing by
    // its length.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::zero), 0.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 1, 0)), 45.0f, 1e-4f);
    // The third argument is the axis that decides the sign: from forward to right about up is
    // positive. In 2D, right to up is positive.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::up), Vector3(1, 0, 3));
    // The length of the second vector drops out: the dot product 10 over its squared length 25 is
    // 0.4, and 0.4 * 5 = 2.
    EXPECT_EQ(Vector3::Project(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    // The target is only 1 away, so a step of 3 stops on it and doesn't overshoot.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2), Vector3(0, 2, 0));
}

TEST(Vector, TwoAndThreeDimensionsConvert) {
    // Going up to three dimensions is implicit and sets z to 0; going down needs a cast and drops
    // z.
    const Vector3 lifted = Vector2(1, 2);
    EXPECT_EQ(lifted, Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3(1, 2, 3) + Vector2(1, 1), Vector3(2, 3, 3));
}

TEST(Color, EqualityAndLerp) {
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f) == Color::gray);
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1.000001f) == Color::gray);
    EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f, 0.99f) == Color::gray);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 7.0f), Color::white);
    // Alpha is blended like the other channels: clear has 0 and red has 1, so halfway is 0.5.
    EXPECT_EQ(Color::Lerp(Color::clear, Color::red, 0.5f), Color(0.5f, 0, 0, 0.5f));
}

TEST(Color, EightBitRoundTrip) {
    // 0.5 * 255 = 127.5 rounds up to 128. Values outside 0 to 1 are clamped before they become
    // bytes, as the next line shows with 2 and -1.
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToRGBA8(), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(Color(2, -1, 0.2f, 0).ToRGBA8(), (Color32{255, 0, 51, 0}));
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        EXPECT_EQ(Color::FromRGBA8({b, b, b, b}).ToRGBA8(), (Color32{b, b, b, b}));
    }
}

TEST(Color, ParsesHtmlHex) {
    struct Case { const char* text; std::optional<Color32> rgba; };
    // Six digits leave alpha at 255; eight give it last, so 80 in hex is 128. Either letter case
    // is read, while a missing #, another digit count or a letter past F gives no colour.
    const Case cases[] = {
        {"#FF8000", Color32{255, 128, 0, 255}},
        {"#ff800080", Color32{255, 128, 0, 128}},
        {"#000000", Color32{0, 0, 0, 255}},
        {"FF8000", std::nullopt},
        {"#FF80", std::nullopt},
        {"#FF800", std::nullopt},
        {"#GG8000", std::nullopt},
        {"#FF8000FF00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Color> parsed = Color::ParseHtml(c.text);
        // Stops the test if only one side has a value, which the read of *c.rgba below relies on.
        ASSERT_EQ(parsed.has_value(), c.rgba.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->ToRGBA8(), *c.rgba) << c.text;
        }
    }
}

}  // namespace
}  // namespace engine
