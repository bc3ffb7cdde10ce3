// The overlay prefab as a player meets it: hidden until an ad plays, on top of every
// other canvas and catching every touch while it does, counting down to the reward,
// and closed early by its close button.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "content/prefabs/AdOverlay.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace bindery::test {
namespace {

using engine::Vector2;

// Where things sit on the 1080 x 1920 screen: the close button at the card's top
// right corner, and a point on the dim well away from the card.
constexpr Vector2 kClose{874, 1264}, kOffCard{540, 200};

class AdOverlayPrefabTest : public AdsFixture {
protected:
    AdOverlayPrefabTest() {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Input::Reset();
        engine::EventSystem::Reset();
        world->AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(kFrame); });
        engine::EventSystem::Install(*world);
        world->AddHook(engine::FramePhase::PostUpdate, [] { engine::Tweens::Update(engine::Time::deltaTime); });
        overlay = content::BuildAdOverlay(world->ActiveScene());
    }
    ~AdOverlayPrefabTest() override {
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Screen::width = 720;
        engine::Screen::height = 1280;
    }

    void Tap(Vector2 p) {
        engine::Input::QueuePointer(engine::Input::PointerAction::Down, p);
        Frames();
        engine::Input::QueuePointer(engine::Input::PointerAction::Up, p);
        Frames();
    }
    bool Showing() const { return overlay->panel->activeSelf(); }

    engine::Ref<RewardedAdOverlay> overlay;
};

TEST_F(AdOverlayPrefabTest, HiddenUntilAnAdPlaysAboveEveryCanvasAndKeptAcrossLoads) {
    Frames();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(engine::UI::Raycast(kOffCard), nullptr);
    EXPECT_EQ(overlay->GetComponent<engine::Canvas>()->sortOrder, content::kAdOverlaySortOrder);
    world->LoadScene("Room");
    Frames();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(&overlay->gameObject().GetScene(), &world->PersistentScene());
}

TEST_F(AdOverlayPrefabTest, ThePlayerWatchesTheAdToTheEndAndIsRewarded) {
    AdManager& ads = Started(AdMode::Interactive);
    int rewards = 0;
    ads.ShowAdRewarded([&] { ++rewards; });
    Frames();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(overlay->countdown->text, "Reward in 5");
    engine::GameObject* hit = engine::UI::Raycast(kOffCard);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Dim");  // the game under the ad takes no touch
    Seconds(2.0f);
    EXPECT_EQ(overlay->countdown->text, "Reward in 3");
    Seconds(3.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Showing());
}

TEST_F(AdOverlayPrefabTest, TheCloseButtonEndsTheAdWithoutAReward) {
    AdManager& ads = Started(AdMode::Interactive);
    int rewards = 0;
    ads.ShowAdRewarded([&] { ++rewards; });
    Seconds(1.0f);
    Tap(kClose);
    EXPECT_FALSE(Showing());
    Seconds(6.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(ads.IsReadyRewarded());
}

TEST_F(AdOverlayPrefabTest, InCloseModeTheAdClosesItselfEarly) {
    AdManager& ads = Started(AdMode::Close);
    int rewards = 0;
    ads.ShowAdRewarded([&] { ++rewards; });
    Frames();
    EXPECT_TRUE(Showing());
    Seconds(1.1f);
    EXPECT_FALSE(Showing());
    Seconds(6.0f);
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace bindery::test
