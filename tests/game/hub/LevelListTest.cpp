// The hub's level list as the game ships it: two levels a row on the recycling list,
// done snapshots and silhouettes, legend pictures, ad-locked levels, and the row it
// opens on.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/prefabs/HubLevelList.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIBatcher.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/Storage.h"
#include "game/hub/ItemLevel.h"
#include "game/hub/LevelScroller.h"
#include "tests/game/hub/HubFixture.h"
#include "tests/game/levels/ShippedAssets.h"

namespace bindery::test {
namespace {

class LevelListTest : public HubFixture {
protected:
    LevelListTest() {
        levels = Table(7);
        levels->levels[1]->isSpecial = true;
        levels->levels[2]->isLegend = true;
        levels->levels[3]->priceType = PriceType::Ads;
        levels->levels[4]->priceType = PriceType::Coin;
        for (const auto& level : levels->levels) level->levelMask = "Masks/level_01";
        world.RegisterScene("Room", [this](engine::Scene& scene) {
            engine::RectTransform& canvas = MakeCanvas();
            panel = content::BuildLevelList(scene, engine::Ref<engine::Transform>(canvas), levels);
        });
        world.RegisterScene("Gameplay Test", [](engine::Scene&) {});
    }
    // The hub opens and the player opens the list.
    void OpenList() {
        world.LoadScene("Room");
        Frames();
        Press(*panel.open);
        Seconds(0.5f);
    }
    LevelScroller& Scroller() { return *engine::FindObjectOfType<LevelScroller>(); }
    ItemLevel& Row(int dataIndex) {
        for (ItemLevel* row : engine::World::Current().FindObjectsOfType<ItemLevel>())
            if (row->DataIndex() == dataIndex) return *row;
        ADD_FAILURE() << "no row " << dataIndex;
        return *engine::FindObjectOfType<ItemLevel>();
    }
    std::string Scene() { return engine::World::Current().ActiveScene().Name(); }

    ShippedAssets assets;
    std::shared_ptr<LevelTable> levels;
    content::LevelListPanel panel;
};

TEST_F(LevelListTest, SevenLevelsMakeFourRowsAndTheLastShowsOnlyItsLeftHalf) {
    OpenList();
    EXPECT_EQ(Scroller().scroller->RowCount(), 4);
    ItemLevel& last = Row(3);
    EXPECT_EQ(last.gameObject().Name(), "Cell 3");
    EXPECT_EQ(last.level, levels->levels[6]);
    EXPECT_EQ(last.level2, nullptr);
    EXPECT_FALSE(last.image2->transform().ParentPtr()->gameObject().activeSelf());
    ItemLevel& first = Row(0);
    EXPECT_EQ(first.level2, levels->levels[1]);
    EXPECT_TRUE(first.image2->transform().ParentPtr()->gameObject().activeSelf());
    EXPECT_FALSE(first.labelSpecial->activeSelf());
    EXPECT_TRUE(first.labelSpecial2->activeSelf());
    EXPECT_NE(first.image->sprite, nullptr);  // the silhouette
}

TEST_F(LevelListTest, TheChosenLevelsRowIsStoredAndTheListOpensThere) {
    OpenList();
    struct Case {
        int index, row;
    };
    for (const Case c : {Case{5, 2}, Case{4, 2}, Case{0, 0}, Case{6, 3}}) {
        Scroller().SavePos(*levels->levels[size_t(c.index)]);
        EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::PosIndex, -1), c.row) << c.index;
    }
    Level stranger;
    Scroller().SavePos(stranger);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::PosIndex, -1), 0);

    engine::Prefs::SetInt(PrefKeys::PosIndex, 2);
    OpenList();
    const auto& list = *Scroller().scroller;
    // Row 2 at the window's top, as far as the list can scroll (the last rows fill the window).
    const float range = list.RowStart(3) + LevelScroller::RowSize + list.paddingEnd - 1340.0f;
    EXPECT_GT(list.ScrollPosition(), 0.0f);
    EXPECT_NEAR(list.ScrollPosition(), std::min(list.RowStart(2), range), 1.0f);
}

TEST_F(LevelListTest, ALegendShowsTheQuestionCardUntilDoneThenItsSnapshot) {
    OpenList();
    ItemLevel& row = Row(1);
    ASSERT_EQ(row.level, levels->levels[2]);
    EXPECT_EQ(row.image->sprite, row.questionImage);
    EXPECT_TRUE(row.image->gameObject().activeSelf());
    EXPECT_FALSE(row.imageDone->gameObject().activeSelf());
    EXPECT_TRUE(row.labelLegend->activeSelf());

    levels->levels[2]->SetIsDone(true);
    levels->levels[2]->texture = std::make_shared<engine::Texture>(8, 8);  // its snapshot, as if loaded
    OpenList();
    ItemLevel& again = Row(1);
    EXPECT_FALSE(again.image->gameObject().activeSelf());
    ASSERT_TRUE(again.imageDone->gameObject().activeSelf());
    ASSERT_NE(again.imageDone->sprite, nullptr);
    EXPECT_EQ(again.imageDone->sprite->texture, levels->levels[2]->texture);
    EXPECT_FALSE(again.button->Interactable());
}

TEST_F(LevelListTest, AnAdsLevelUnlockedOnceStaysUnlockedAfterARestart) {
    Ads();
    OpenList();
    ItemLevel& row = Row(1);
    ASSERT_EQ(row.level2, levels->levels[3]);
    EXPECT_TRUE(row.ads2->activeSelf());
    Press(*row.button2);
    Frames(3);
    EXPECT_TRUE(levels->levels[3]->IsUnlock());
    EXPECT_EQ(Analytics::Events().back().Parameter("Placement"), "UnlockLevel");
    EXPECT_EQ(LevelManager::Instance()->currentLevel, levels->levels[3]);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::PosIndex, -1), 1);
    EXPECT_EQ(Scene(), "Gameplay Test");

    // The next run: no ad can load any more, and none is needed.
    AdManager::ResetStatics();
    AdManager::SetMode(AdMode::FailLoad);
    LevelManager::Instance()->currentLevel = nullptr;
    OpenList();
    EXPECT_FALSE(Row(1).ads2->activeSelf());
    Press(*Row(1).button2);
    Frames(2);
    EXPECT_EQ(LevelManager::Instance()->currentLevel, levels->levels[3]);
    EXPECT_EQ(Scene(), "Gameplay Test");
}

TEST_F(LevelListTest, ACoinLevelStartsWithoutTouchingTheWallet) {
    Storage::SetCoin(35);
    OpenList();
    ItemLevel& row = Row(2);
    ASSERT_EQ(row.level, levels->levels[4]);
    EXPECT_FALSE(row.ads->activeSelf());
    Press(*row.button);
    Frames(2);
    EXPECT_EQ(LevelManager::Instance()->currentLevel, levels->levels[4]);
    EXPECT_EQ(Storage::Coin(), 35);
}

// The card grows and shrinks; the dim behind it covers the whole screen from the first
// frame (it once grew from the middle with the card) and fades to its own alpha each time.
TEST_F(LevelListTest, TheCardGrowsOverADimThatCoversTheScreenAtOnceAndFadesEachTime) {
    world.LoadScene("Room");
    Frames();
    const MenuController& menu = *panel.menu;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Press(*panel.open);
        Frames(2);
        ExpectNear(panel.root->transform().LocalScale(), engine::Vector3::one);
        EXPECT_LT(menu.card->LocalScale().x, 1.0f);
        EXPECT_LT(menu.dim->color.a, 0.4f);
        Seconds(0.5f);
        ExpectNear(menu.card->LocalScale(), engine::Vector3::one);
        EXPECT_NEAR(menu.dim->color.a, 0.4f, 1e-4f);
        Press(*panel.close);
        EXPECT_TRUE(panel.root->activeSelf());
        Seconds(0.3f);
        EXPECT_FALSE(panel.root->activeSelf());
    }
}

// The open card is opaque inside its rounded corners, so the hub's world is not drawn
// behind most of it.
TEST_F(LevelListTest, TheOpenCardHidesTheWorldBehindIt) {
    OpenList();
    engine::UIDrawList list;
    engine::BuildUIDrawList(list);
    ASSERT_FALSE(list.covered.empty());  // the card, and the rows' cards on it
    const engine::Rect card = *std::max_element(list.covered.begin(), list.covered.end(), [](auto& a, auto& b) {
        return a.width * a.height < b.width * b.height;
    });
    EXPECT_GT(card.width * card.height, 0.5f * static_cast<float>(engine::Screen::width * engine::Screen::height));
    EXPECT_LT(card.width, static_cast<float>(engine::Screen::width));
}

}  // namespace
}  // namespace bindery::test
