// The small behaviours where the scenes put them, played in the real gameplay and hub
// scenes: the camera's phases, the hub's swipe range, the first-use tutorials, the
// sticker's turn-and-size handle, the win burst facing the player.
#include <gtest/gtest.h>

#include <string>

#include "GameplaySceneFixture.h"
#include "content/prefabs/PressScale.h"
#include "engine/ui/Button.h"
#include "game/play/Replay.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefKeys.h"
#include "game/core/camera/CameraRemote.h"
#include "game/core/camera/CameraState.h"
#include "game/core/ui/FakeHand.h"
#include "game/core/ui/LookAt.h"
#include "game/core/ui/ScaleButton.h"
#include "game/core/ui/Tutorials.h"
#include "game/play/GameState.h"
#include "game/tools/stickers/Decal.h"
#include "game/tools/stickers/ItemDecal.h"
#include "game/tools/stickers/ListDecal.h"

namespace bindery::test {
namespace {

class SceneWiring : public GameplaySceneFixture {
protected:
    SceneWiring() : GameplaySceneFixture(720, 1280) {}

    GameState& Game() const { return *GameState::Instance(); }
    const std::string& CameraPhase() const { return CameraState::Instance()->animation->GetCurrentStateName(); }
    engine::GameObject* Tutorial() const {
        auto* hint = engine::FindObjectOfType<Tutorials>(true);
        return hint ? &hint->gameObject() : nullptr;
    }
};

TEST_F(SceneWiring, TheCameraNodsWhenTheBookSettlesAndSwaysOnTheWin) {
    PlayLevel(0, 0.2f);
    ASSERT_NE(CameraState::Instance(), nullptr);
    EXPECT_NE(CameraPhase(), "Phase 1");
    Seconds(1.6f);  // the entry's last turn
    EXPECT_EQ(CameraPhase(), "Phase 1");
    Game().Win();
    EXPECT_EQ(CameraPhase(), "Phase 2");
}

// On a fresh store each tool's first step shows its tutorial (the hint and the hand);
// once the step is finished the tool is known and its tutorial never shows again.
TEST_F(SceneWiring, EachToolsTutorialShowsUntilItsFirstStepIsFinished) {
    PlayLevel(3, 3.0f);  // Paint, Decal, Stencil, End
    ASSERT_EQ(Game().level->states[1].type, StateType::Decal);
    ASSERT_EQ(Game().level->states[2].type, StateType::Stencil);
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_NE(Tutorial()->GetComponentInChildren<FakeHand>(true), nullptr);
    for (std::string_view key : {PrefKeys::TutorialSpray, PrefKeys::TutorialStickers, PrefKeys::TutorialStencil}) {
        SCOPED_TRACE(std::string(key));
        EXPECT_TRUE(Tutorial()->activeSelf());
        EXPECT_EQ(engine::Prefs::GetInt(key, 0), 0);
        Game().Next();
        Seconds(1.5f);
        EXPECT_EQ(engine::Prefs::GetInt(key, 0), 1);
    }
    PlayLevel(3, 3.0f);  // played again: every tool is known
    EXPECT_FALSE(Tutorial()->activeSelf());
}

TEST_F(SceneWiring, TheHubCameraSwipesAlongTheRoom) {
    world.LoadScene(std::string(SceneNames::StartRoom));
    Seconds(1.5f);  // the gallery's opening flight to the newest room lands first
    CameraRemote* remote = CameraRemote::Instance();
    ASSERT_NE(remote, nullptr);
    EXPECT_LT(remote->min, 0);
    EXPECT_GT(remote->max, 0);
    const float before = remote->transform().Position().x;
    // A swipe to the right across the middle of the room, clear of the hub's buttons,
    // moves the camera left.
    Down({60, 640});
    for (int x = 80; x <= 600; x += 40) MoveTo({static_cast<float>(x), 640});
    Up({600, 640});
    Seconds(1.0f);
    EXPECT_LT(remote->transform().Position().x, before - 0.3f);
    EXPECT_GE(remote->transform().Position().x, static_cast<float>(remote->min));
}

// Dragging the selected sticker's corner handle outwards makes the sticker bigger and
// turns it; the cover's preview follows its size and angle.
TEST_F(SceneWiring, TheStickersCornerHandleTurnsAndSizesIt) {
    PlayLevel(3, 3.0f);
    Game().Next();  // to the stickers
    Seconds(1.5f);
    auto* item = engine::FindObjectOfType<ItemDecal>();
    ASSERT_NE(item, nullptr);
    Press(*item);
    Frames(2);
    ASSERT_FALSE(ListDecal::Decals.empty());
    Decal& sticker = *ListDecal::Decals.back().Get();
    auto& rect = dynamic_cast<engine::RectTransform&>(sticker.transform());
    const float sizeBefore = rect.Size().x;
    auto* scaler = sticker.GetComponentInChildren<ScaleButton>(true);
    ASSERT_NE(scaler, nullptr);
    engine::GameObject* handle = &scaler->gameObject();
    ASSERT_TRUE(handle->ActiveInHierarchy()) << "shown with the selection";
    const engine::Vector2 from = CentreOf(*handle);
    Down(from);
    for (int i = 1; i <= 8; ++i) MoveTo(from + engine::Vector2(10.0f * i, 14.0f * i));
    Up(from + engine::Vector2(80.0f, 112.0f));
    EXPECT_GT(rect.Size().x, sizeBefore * 1.2f);
    EXPECT_NE(rect.EulerAngles().z, 0.0f);
    Frames(1);
    EXPECT_GT(sticker.paint.scale.x, sizeBefore / Decal::ScaleUnit);
}

// Every button dips under the finger and springs back when let go; a release away from
// it clicks nothing.
TEST_F(SceneWiring, EveryButtonDipsUnderTheFinger) {
    PlayLevel(0, 3.0f);
    int buttons = 0;
    for (engine::Button* button : engine::World::Current().FindObjectsOfType<engine::Button>(true)) {
        ++buttons;
        EXPECT_NE(button->GetComponent<content::PressScale>(), nullptr) << button->gameObject().Name();
    }
    EXPECT_GT(buttons, 8);
    auto* replay = engine::FindObjectOfType<Replay>();
    ASSERT_NE(replay, nullptr);
    const engine::Vector3 rest = replay->transform().LocalScale();
    Down(CentreOf(replay->gameObject()));
    Seconds(0.15f);
    EXPECT_NEAR(replay->transform().LocalScale().x, rest.x * content::PressScale::Dip, 1e-3f);
    MoveTo({360, 640});
    Up({360, 640});
    Seconds(0.3f);
    EXPECT_NEAR(replay->transform().LocalScale().x, rest.x, 1e-3f);
    EXPECT_EQ(engine::World::Current().SceneHistory().back(), SceneNames::Gameplay);
}

TEST_F(SceneWiring, TheWinBurstFacesThePlayer) {
    PlayLevel(0, 0.2f);
    auto* face = engine::FindObjectOfType<LookAt>(true);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->target.Get(), &engine::Camera::main()->transform());
}

}  // namespace
}  // namespace bindery::test
