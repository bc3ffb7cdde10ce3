// What the spray does while level play forbids painting, and when its ray misses the
// paintable surface: the coverage grid and the paint texture tell.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "game/play/notebook/MatrixCollider.h"
#include "tests/game/spray/SprayFixture.h"

namespace bindery::test {
namespace {

class SprayPaintGateTest : public SprayFixture {
protected:
    SprayPaintGateTest() {
        // A 16 x 16 grid of quarter-unit cells just above the surface, over -2..2.
        engine::GameObject& object = engine::CreateGameObject("Grid");
        object.transform().SetPosition({0.125f, 0.05f, 0.125f});
        object.transform().SetEulerAngles({90, 0, 0});
        grid = &object.AddComponent<MatrixCollider>();
        grid->size = {16, 16};
        grid->ratio = 0.25f;
        grid->boxSize = {0.25f, 0.25f, 0.1f};
        grid->Generator();
    }

    bool Unpainted() {
        const auto& texels = cover->BasePixels();
        return std::all_of(texels.begin(), texels.end(), [](const engine::Color32& c) { return c.r == 255; });
    }

    void Stroke() {
        Down(ScreenOf(0, 0));
        MoveTo(ScreenOf(-0.5f, 0.5f));
        MoveTo(ScreenOf(-1, 1));
    }

    MatrixCollider* grid = nullptr;
};

TEST_F(SprayPaintGateTest, CanPaintFalseFollowsAndTracksButPaintsAndCountsNothing) {
    GameState::CanPaint = false;
    Stroke();
    ExpectNear(spray->transform().Position(), {0, 2, 1});
    ExpectNear(spray->oldPos, {0, 0, 1}, 1e-5f);  // the paint point tracks the hit point exactly
    EXPECT_TRUE(Unpainted());
    EXPECT_EQ(grid->totalTriggered, 0);

    GameState::CanPaint = true;
    MoveTo(ScreenOf(-1, 0.5f));
    EXPECT_FALSE(Unpainted());
    EXPECT_GT(grid->totalTriggered, 0);
}

TEST_F(SprayPaintGateTest, SprayMissingTheSurfaceStillCountsCellsWhetherOrNotPaintIsAllowed) {
    spray->layerMask = engine::LayerMask();
    for (bool canPaint : {false, true}) {
        GameState::CanPaint = canPaint;
        const int before = grid->totalTriggered;
        Stroke();
        Up(ScreenOf(-1, 1));
        EXPECT_GT(grid->totalTriggered, before) << "CanPaint " << canPaint;
        spray->transform().SetPosition({1, 2, -1});  // fresh cells for the next stroke
    }
    EXPECT_TRUE(Unpainted());
}

TEST_F(SprayPaintGateTest, NoFingerStopsTheMist) {
    engine::GameObject& mistObject =
        engine::CreateGameObject("Mist", engine::Ref<engine::Transform>(&spray->transform()));
    engine::ParticleSystem& mist = mistObject.AddComponent<engine::ParticleSystem>();
    spray->particleSystem = &mist;
    Down(ScreenOf(0, 0));
    mist.Play();
    Frames();
    EXPECT_TRUE(mist.IsPlaying()) << "a held finger leaves the mist alone";
    Up(ScreenOf(0, 0));
    EXPECT_FALSE(mist.IsEmitting());
}

}  // namespace
}  // namespace bindery::test
