#pragma once
// Every tween test starts and ends with an empty manager, and tweens one float.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"

namespace engine {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Tweens::KillAll(); }
    void TearDown() override { Tweens::KillAll(); }

    TweenHandle TweenValue(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    float value = 0.0f;
};

}  // namespace engine
