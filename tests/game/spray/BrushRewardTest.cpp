// The brush offer: its cadence over counted level starts, kept in the preference
// store, and the claim through a rewarded ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/levels/Assets.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/tools/painting/spray/BrushReward.h"
#include "tests/game/levels/ShippedAssets.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

class BrushRewardTest : public WorldFixture {
protected:
    BrushRewardTest() {
        engine::logging::SetStderr(false);  // the ad stand-ins log what they do
        engine::Prefs::Close();  // an empty store in memory
        // Ad state and recorded events are static and would carry over from an earlier test,
        // upsetting the exact numbers that ClaimReports is compared with.
        AdManager::ResetStatics();
        Analytics::Clear();

        GameObject& can = engine::CreateGameObject("Spray Can");
        spray = &can.AddComponent<Spray>();
        defaultBrush = &Brush("Classic Can", Ref<Transform>(&can.transform()));
        // Gives the can its starting brush; the withheld cases later expect this same component to
        // be still in place.
        spray->InitNewBrush(*defaultBrush->GetComponent<BrushAnimation>());
        row = &engine::CreateGameObject("Palette");

        GameObject& holder = engine::CreateGameObject("Brush Templates");
        holder.SetActive(false);
        for (const char* name : {"Slim Can", "Chubby Can", "Striped Can"}) {
            GameObject& brush = Brush(name, Ref<Transform>(&holder.transform()));
            // Switched off on its own account as well as through the holder, so a model whose
            // activeSelf is true must have been turned on by the offer.
            brush.SetActive(false);
            templates.emplace_back(&brush);
        }

        GameObject& panel = engine::CreateGameObject("Brush Offer");
        // Off before the component is added, so the fields below are filled while the panel
        // sleeps, and a later active panel can be put down to GetTry.
        panel.SetActive(false);
        reward = &panel.AddComponent<BrushReward>();
        reward->brushes = templates;
        reward->spray = spray;
        reward->content = &engine::CreateGameObject("Showcase").transform();
        reward->defaultBrush = defaultBrush;
        // What the offer hides while it is up and brings back after a granted claim.
        reward->active = {Ref<GameObject>(row)};
    }
    // Undoes the constructor's process-wide changes, so tests that run later get their log output
    // back and meet no leftover ad state or count.
    ~BrushRewardTest() override {
        AdManager::ResetStatics();
        engine::Prefs::Close();
        engine::logging::SetStderr(true);
    }

    // A brush model: its root animates, its cap child wears the paint.
    static GameObject& Brush(const char* name, Ref<Transform> parent) {
        GameObject& root = engine::CreateGameObject(name, parent);
        // The cap is child 0 of the root, which is where the layer check looks for it.
        GameObject& cap = engine::CreateGameObject("Cap", Ref<Transform>(&root.transform()));
        engine::MeshRenderer& renderer = cap.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<engine::Material>());
        BrushAnimation& brush = root.AddComponent<BrushAnimation>();
        brush.renderer = &renderer;
        return root;
    }

    void Offer() {
        // Leaves the count one short, so a single GetTry reaches the offer: with an offer every
        // fifth start this stores 4, and the call makes it 5.
        engine::Prefs::SetInt(PrefKeys::CountShow, BrushReward::OfferEvery - 1);
        bool shown = false;
        reward->GetTry(shown);
        ASSERT_TRUE(shown);
    }
    void ClaimWith(AdMode mode) {
        // The mode is chosen before the manager is brought up and before the claim, so the ad that
        // answers the claim behaves as the test asked.
        AdManager::SetMode(mode);
        AdManager::Instance();
        Seconds(0.5f);  // the stand-in network gets ready and loads an ad
        reward->Claim();
        Seconds(5.0f);  // long enough for any stand-in ad to end
    }
    // Matches both the event's name and its placement, so other events, or rewards for another
    // placement, do not add to the number.
    int ClaimReports() const {
        const auto& events = Analytics::Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const AnalyticsEvent& e) {
            return e.name == "AdReward" && e.Parameter("Placement") == "Claim Brush";
        }));
    }

    Spray* spray = nullptr;
    GameObject* defaultBrush = nullptr;
    GameObject* row = nullptr;
    // Kept beside the copy given to the reward, so a test can check that the offered brush is one
    // of these.
    std::vector<Ref<GameObject>> templates;
    BrushReward* reward = nullptr;
};

TEST_F(BrushRewardTest, OffersOnEveryFifthCountedStart) {
    std::vector<int> offeredAt;
    for (int start = 1; start <= 10; ++start) {
        bool shown = false;
        reward->GetTry(shown);
        if (shown) offeredAt.push_back(start);
        // Read after GetTry, so the count runs 1, 2, 3, 4, 0 and then the same again: the start
        // that makes the offer also resets the count.
        EXPECT_EQ(BrushReward::CountShow(), start % 5) << start;
    }
    EXPECT_EQ(offeredAt, (std::vector<int>{5, 10}));
}

TEST_F(BrushRewardTest, FromThreeTheSecondStartShowsTheOfferAndResetsTheCount) {
    engine::Prefs::SetInt(PrefKeys::CountShow, 3);
    // The form without an argument reports nothing back, so the panel's own state shows that going
    // from 3 to 4 makes no offer.
    reward->GetTry();
    EXPECT_FALSE(reward->gameObject().activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::CountShow, -1), 4);

    bool shown = false;
    reward->GetTry(shown);
    EXPECT_TRUE(shown);
    // The fallback of -1 tells a stored 0 from a missing key: the reset has to write the zero.
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::CountShow, -1), 0);
    EXPECT_TRUE(reward->gameObject().activeSelf());
    EXPECT_FALSE(row->activeSelf()) << "what the offer covers is hidden";

    ASSERT_EQ(reward->content->ChildCount(), 1);
    const GameObject& shownModel = reward->content->GetChild(0)->gameObject();
    // Which template gets picked is left open; any of the three passes.
    EXPECT_TRUE(std::find(templates.begin(), templates.end(), reward->currentBrushes) != templates.end());
    // The suffix shows that the showcase holds a copy and the template itself stays where it was.
    EXPECT_EQ(shownModel.Name(), reward->currentBrushes->Name() + "(Clone)");
    EXPECT_TRUE(shownModel.activeSelf());
    EXPECT_EQ(shownModel.layer, engine::Layers::UI);
    // A layer belongs to a single object and is not inherited, so the child is checked as well as
    // the root.
    EXPECT_EQ(shownModel.transform().GetChild(0)->gameObject().layer, engine::Layers::UI);
}

TEST_F(BrushRewardTest, GrantedRewardPutsTheOfferedBrushOnTheCan) {
    Offer();
    ClaimWith(AdMode::Grant);

    EXPECT_FALSE(defaultBrush->activeSelf());
    BrushAnimation* worn = spray->brushAnimation.Get();
    ASSERT_TRUE(worn);
    // The claimed brush must hang directly under the can, or it would not move with it.
    EXPECT_EQ(worn->transform().Parent().Get(), &spray->transform());
    EXPECT_EQ(worn->gameObject().Name(), reward->currentBrushes->Name() + "(Clone)");
    EXPECT_TRUE(worn->gameObject().activeSelf());
    EXPECT_FALSE(reward->gameObject().activeSelf());
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(ClaimReports(), 1);

    // Painting after the claim shows that the can now colours the new brush's renderer and not the
    // one it wore before.
    spray->Init(engine::Color::green);
    EXPECT_EQ(worn->renderer->material()->color, engine::Color::green) << "the claimed brush wears the paint";
}

// Runs the same body once per ad mode, on top of the full brush fixture.
class WithheldRewardTest : public BrushRewardTest, public ::testing::WithParamInterface<AdMode> {};

TEST_P(WithheldRewardTest, LeavesEverythingAsItWas) {
    Offer();
    ClaimWith(GetParam());
    EXPECT_TRUE(defaultBrush->activeSelf());
    EXPECT_EQ(spray->brushAnimation.Get(), defaultBrush->GetComponent<BrushAnimation>());
    // Without the reward the panel stays up and the row stays hidden, so the offer is still open
    // to the player.
    EXPECT_TRUE(reward->gameObject().activeSelf());
    EXPECT_FALSE(row->activeSelf());
    EXPECT_EQ(ClaimReports(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ads, WithheldRewardTest, ::testing::Values(AdMode::Close, AdMode::FailShow),
                         [](const auto& info) { return info.param == AdMode::Close ? "Close" : "FailShow"; });

}  // namespace
}  // namespace bindery::test

// A new player meets the offer early: playing the shipped levels in table order, one
// play each, the stencil levels started without the cut reach the offer's count within
// the first ten plays.
TEST(BrushOfferReach, ShippedLevelOrderOffersTheBrushWithinTenPlays) {
    using namespace bindery;
    // Set up ahead of the table load, so that the shipped assets are in place when it reads them.
    test::ShippedAssets shipped;
    auto table = Assets::LoadLevelTable();
    ASSERT_NE(table, nullptr);
    // Zero in offeredAtPlay means not reached yet, and it also keeps the loop going.
    int counted = 0, offeredAtPlay = 0;
    for (int play = 1; play <= static_cast<int>(table->levels.size()) && !offeredAtPlay; ++play) {
        const bool opensWithCut = play % 3 == 0;  // the count after this play's start
        // The order of the conditions matters: the count goes up only for a stencil level that
        // does not open with the cut. If every level had a stencil, plays 1, 2, 4, 5 and 7 would
        // count, and an offer on the fifth would come at play 7.
        if (!opensWithCut && table->levels[play - 1]->HaveStencil() && ++counted == BrushReward::OfferEvery)
            offeredAtPlay = play;
    }
    // Catches a count that never got there: offeredAtPlay would still be 0, which the upper bound
    // below would let through.
    EXPECT_GE(offeredAtPlay, 1) << "only " << counted << " counted stencil starts";
    EXPECT_LE(offeredAtPlay, 10);
}
