#pragma once
// A world with tweens after Update, fixed frames of 1/64 s (exact in binary, so a 1 s
// tween ends on frame 64), a fresh preference store and fresh layer names, and the
// notebook prefab of the gameplay scene.
#include <gtest/gtest.h>

#include <cmath>

#include "content/prefabs/Notebook.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Layers.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/levels/LevelManager.h"

namespace bindery::test {

class NotebookFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    NotebookFixture() {
        engine::Prefs::Close();
        LevelManager::ResetStatics();
        engine::Layers::ResetUserLayers();
        engine::Tweens::KillAll();
        world.AddHook(engine::FramePhase::PostUpdate, [] { engine::Tweens::Update(engine::Time::deltaTime); });
    }
    ~NotebookFixture() override {
        engine::Tweens::KillAll();
        engine::Prefs::Close();
        engine::Layers::ResetUserLayers();
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // The prefab, shown.
    content::NotebookParts Notebook() {
        content::NotebookParts parts = content::BuildNotebook(world.ActiveScene());
        parts.controller->gameObject().SetActive(true);
        return parts;
    }

    engine::World world;
};

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Rotations within a hundredth of a degree.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& actual, const engine::Quaternion& expected) {
    const float angle = engine::Quaternion::Angle(actual, expected);
    if (angle < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

inline float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
inline float OutQuad(float t) { return t * (2 - t); }

}  // namespace bindery::test
