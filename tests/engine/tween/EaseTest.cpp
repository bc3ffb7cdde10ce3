/*
 * Compares every listed easing curve with known values at its quarter points and checks that each
 * runs from 0 to 1. The cases sit in one table, and each name goes into the failure message.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Values at t = 0.25, 0.5 and 0.75, worked out by hand from each curve's formula.
TEST(Ease, ValuesAtQuarters) {
    struct Case { Ease ease; const char* name; float q1, q2, q3; };
    // For example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The Back curves leave the 0 to 1
    // range on purpose, and OutBack mirrors InBack: 1 - 0.1825903 = 0.8174097.
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.25f, 0.5f, 0.75f},
        {Ease::InSine, "InSine", 0.0761205f, 0.2928932f, 0.6173166f},
        {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f, 0.9238795f},
        {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f, 0.8535534f},
        {Ease::InQuad, "InQuad", 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f, 0.875f},
        {Ease::InCubic, "InCubic", 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f, 0.984375f},
        {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f, 0.9375f},
        {Ease::InBack, "InBack", -0.0641366f, -0.0876975f, 0.1825903f},
        {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f, 1.0641366f},
        {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f, 1.0996818f},
    };
    for (const Case& c : cases) {
        // The ends matter for all curves, since a tween must begin at its start and finish on its
        // target.
        EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-6f) << c.name;
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.q1, 1e-6f) << c.name;
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.q2, 1e-6f) << c.name;
        EXPECT_NEAR(Evaluate(c.ease, 0.75f), c.q3, 1e-6f) << c.name;
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f) << c.name;
    }
}

}  // namespace
}  // namespace engine
