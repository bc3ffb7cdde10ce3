// The win panel: its start-up display, the three ways out and what each pays, the coins
// that fly and the wallet that counts up when the first of them lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "ResultsFixture.h"
#include "engine/ui/Button.h"
#include "game/results/CoinLabel.h"
#include "game/results/WinPanel.h"

namespace bindery::test {
namespace {

// Builds a win panel by hand, shows it and follows the money. A bonus claim credits the stored
// balance at once, while what the player sees lags behind: coins fly, the wallet text counts up,
// and later the hub loads. The tests therefore check the stored balance, the texts and the active
// scene separately, stepping frames in between. Make must come before Show, which activates the
// panel built last; extra parts such as star slots are added between the two.
class WinPanelTest : public ResultsFixture {
protected:
    // A panel as the scene builds it, hidden; Show() runs its start-up.
    WinPanel& Make() {
        engine::RectTransform& root = Ui("Win Panel");
        // Activation runs the start-up, which uses the parts wired below, so the root must be
        // inactive before the component goes on.
        root.gameObject().SetActive(false);
        const engine::Ref<engine::Transform> at(root);
        WinPanel& p = root.gameObject().AddComponent<WinPanel>();
        reward = &Ui("Reward", at);
        p.coin = &TextUi("Coin", engine::Ref<engine::Transform>(*reward));
        p.start = &Ui("Start", engine::Ref<engine::Transform>(*reward));
        p.coinPrefabs = &Ui("Flying Coin", engine::Ref<engine::Transform>(*reward));
        p.coinPrefabs->gameObject().SetActive(false);
        p.coinBonus = &TextUi("Coin Bonus", at);
        p.bonusText = &TextUi("Bonus Text", at);
        p.allCoin = &TextUi("All Coin", at);
        p.end = &Ui("End", at);
        p.end->SetPosition({300, 900, 0});
        p.buttonContinue = &Ui("Continue", at).gameObject().AddComponent<engine::Button>();
        p.buttonX2 = &Ui("X2", at).gameObject().AddComponent<engine::Button>();
        engine::RectTransform& multiplier = Ui("Multiplier", at);
        BonusButton& bonus = multiplier.gameObject().AddComponent<BonusButton>();
        bonus.button = &multiplier.gameObject().AddComponent<engine::Button>();
        bonus.control = &Ui("Marker", engine::Ref<engine::Transform>(multiplier));
        bonus.coinText = &TextUi("Coin Text", engine::Ref<engine::Transform>(multiplier));
        p.buttonBonus = &bonus;
        panel = &p;
        return p;
    }
    WinPanel& Show() {
        panel->gameObject().SetActive(true);
        return *panel;
    }
    // Counts only live clones. The prefab sits under the same parent but is inactive and lacks the
    // clone suffix, so it is left out.
    int FlyingCoins() const {
        int n = 0;
        for (int i = 0; i < reward->ChildCount(); ++i) {
            engine::Transform* child = reward->GetChild(i).Get();
            if (child && child->gameObject().activeSelf() && child->gameObject().Name() == "Flying Coin(Clone)") ++n;
        }
        return n;
    }
    // A button that no longer exists counts as unusable, just like a disabled one.
    bool Usable(const engine::Ref<engine::Button>& b) const { return b && b->Interactable(); }

    // Both are null until Make sets them, so Show and FlyingCoins need it first. Another Make
    // points them at the new panel and does not remove the earlier one.
    WinPanel* panel = nullptr;
    engine::RectTransform* reward = nullptr;
};

TEST_F(WinPanelTest, ShowingItPresetsTheBonusAndCountsTheBaseRewardUpInTwoDigits) {
    Storage::SetCoin(50);
    Make();
    WinPanel& p = Show();
    EXPECT_EQ(p.allCoin->text, "<sprite=0>50");
    EXPECT_TRUE(p.bonusCoin == 40 || p.bonusCoin == 60 || p.bonusCoin == 80) << p.bonusCoin;
    EXPECT_EQ(p.coinBonus->text, "<sprite=0>" + std::to_string(p.bonusCoin));
    // The label is the preset over the base of 20: a bonus of 60 reads X3.
    EXPECT_EQ(p.bonusText->text, "X" + std::to_string(p.bonusCoin / 20));
    EXPECT_EQ(p.buttonBonus->coin, 20);
    Seconds(0.35f);  // 22 frames: 6.875 coins
    // 6.875 is rounded to 7 and padded to two digits; cutting off the fraction would give 06.
    EXPECT_EQ(p.coin->text, "<sprite=0>07");
    Seconds(1.0f);
    EXPECT_EQ(p.coin->text, "<sprite=0>20");
    EXPECT_EQ(Storage::Coin(), 50) << "showing the panel pays nothing";
}

TEST_F(WinPanelTest, ThePresetBonusIsFortySixtyOrEightyEachTime) {
    std::set<int> seen;
    // If the three values are equally likely, 60 draws miss one of them less than once in a
    // billion runs. The set comparison also rejects a value outside the three.
    for (int i = 0; i < 60; ++i) {
        Make();
        seen.insert(Show().bonusCoin);
    }
    EXPECT_EQ(seen, (std::set<int>{40, 60, 80}));
}

enum class Way { Continue, X2, Multiplier };

struct Credit {
    const char* name;
    Way way;
};

class WinPanelCredit : public WinPanelTest, public ::testing::WithParamInterface<Credit> {};

// No way out pays the base 20 on top of a bonus, and only one way out pays at all.
TEST_P(WinPanelCredit, EachWayOutPaysItsAmountAloneOnce) {
    Started(AdMode::Grant);
    Storage::SetCoin(100);
    Make();
    WinPanel& p = Show();
    // The reward is still early in its count-up here, so Continue must pay the full 20 and not the
    // number on display.
    Seconds(0.4f);
    int expected = 0;
    switch (GetParam().way) {
        case Way::Continue:
            expected = 20;
            p.Next();  // the continue button's click
            break;
        case Way::X2:
            expected = p.bonusCoin;
            p.WatchVideo();
            break;
        case Way::Multiplier:
            p.buttonBonus->button->onClick.Invoke();
            // The tap has stopped the marker, so GetX still gives the multiplier that was paid,
            // for 40 to 100 coins.
            expected = 20 * p.buttonBonus->GetX();
            break;
    }
    // Two frames are enough for the granted ad to pay out, and for Continue to reach the hub.
    Frames(2);
    EXPECT_EQ(Storage::Coin(), 100 + expected);
    if (GetParam().way == Way::Continue) {
        EXPECT_EQ(Scene(), "Room") << "continue leads to the hub at once";
        EXPECT_EQ(log.Count("Coins +20 (continue), balance 120"), 1);
        // Continue has already left the panel's scene, so the checks on its buttons and on the
        // delay are for the two bonus ways.
        return;
    }
    EXPECT_GE(expected, 40);
    EXPECT_FALSE(Usable(p.buttonContinue));
    EXPECT_FALSE(Usable(p.buttonX2));
    EXPECT_FALSE(p.buttonBonus->Interact());
    // Nothing more is paid, whatever is tapped now.
    p.Next();
    // These calls go past the disabled buttons, so the panel itself must remember that it has
    // paid, with or without an explicit amount.
    p.Claim();
    p.Claim(100);
    EXPECT_EQ(Storage::Coin(), 100 + expected);
    ASSERT_FALSE(Analytics::Events().empty());
    EXPECT_EQ(Analytics::Events().back().Parameter("Placement"), "BonusCoin");
    // Brackets the delay: the old scene is still active 0.1 s before it ends, and the hub is there
    // about 0.1 s after.
    Seconds(WinPanel::HubDelay - 0.1f);
    EXPECT_EQ(Scene(), "Gameplay Test");
    Seconds(0.2f);
    EXPECT_EQ(Scene(), "Room");
}

INSTANTIATE_TEST_SUITE_P(Ways, WinPanelCredit,
                         ::testing::Values(Credit{"Continue", Way::Continue}, Credit{"X2", Way::X2},
                                           Credit{"Multiplier", Way::Multiplier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinPanelTest, AnAdClosedEarlyPaysNothingAndLeavesTheWaysOutOpen) {
    MakeOverlay();
    Started(AdMode::Close);
    Storage::SetCoin(10);
    Make();
    WinPanel& p = Show();
    p.WatchVideo();
    Seconds(3.0f);
    // The second ad is asked for only after 3 s have let the first one close, so both ad ways are
    // tried on the same panel.
    p.buttonBonus->button->onClick.Invoke();
    Seconds(3.0f);
    EXPECT_EQ(Storage::Coin(), 10);
    EXPECT_TRUE(Usable(p.buttonContinue));
    EXPECT_TRUE(Usable(p.buttonX2));
    EXPECT_EQ(Scene(), "Gameplay Test");
    // Continue still works after two ads closed early, and pays the base alone: 10 + 20 = 30.
    p.Next();
    Frames(1);
    EXPECT_EQ(Storage::Coin(), 30);
}

// The coins fly; the wallet on the panel holds the old balance until coin 0 (not
// necessarily the first to land) has landed, then counts up to the new one.
TEST_F(WinPanelTest, AClaimLaunchesTenToFourteenCoinsAndCoinZeroStartsTheWalletCount) {
    Storage::SetCoin(100);
    Make();
    WinPanel& p = Show();
    Frames(1);
    // Clones are appended behind the existing children, so this count is also the index at which
    // coin 0 will be found.
    const int childrenBefore = reward->ChildCount();
    p.Claim(60);
    EXPECT_EQ(Storage::Coin(), 160) << "paid at the claim, before any coin flies";
    // Counted before any frame runs, so all the coins must be created inside Claim itself.
    const int launched = FlyingCoins();
    EXPECT_GE(launched, WinPanel::MinCoins);
    EXPECT_LE(launched, WinPanel::MaxCoins);
    engine::Transform* first = reward->GetChild(childrenBefore).Get();
    ASSERT_NE(first, nullptr);
    // A Ref reads false once the coin is destroyed, which is how the loop below notices the
    // landing; the raw pointer would dangle.
    engine::Ref<engine::GameObject> coinZero(&first->gameObject());
    bool countedWhileCoinZeroFlew = false;
    // Coin 0 lands within 1.55 s and the count takes 0.55 s: all before the hub loads.
    for (int frame = 0; frame < 150; ++frame) {
        // Coin and text are looked at together before the frame is stepped. While coin 0 exists,
        // any text other than the old 100 means the count began too early.
        if (coinZero && p.allCoin->text != "<sprite=0>100") countedWhileCoinZeroFlew = true;
        Frames(1);
    }
    EXPECT_FALSE(countedWhileCoinZeroFlew);
    EXPECT_FALSE(coinZero) << "coin 0 lands and goes";
    EXPECT_EQ(p.allCoin->text, "<sprite=0>160");
}

TEST_F(WinPanelTest, StarsFillTheSlotsInOrderAndNoMoreThanThereAreSlots) {
    Make();
    engine::RectTransform& slots = Ui("Slots");
    for (int i = 0; i < 2; ++i) panel->pos.push_back(engine::Ref<engine::Transform>(Ui("Slot", slots)));
    engine::RectTransform& star = Ui("Star");
    star.gameObject().SetActive(false);
    panel->star = &star.gameObject();
    engine::RectTransform& badge = Ui("Badge");
    badge.SetPosition({100, 200, 0});
    panel->image.push_back(engine::Ref<Reaction>(&badge.gameObject().AddComponent<Reaction>()));
    Show();
    // Three stars meet two slots: the third adds no child, and currentIndex stops at 2, the number
    // of slots.
    for (int i = 0; i < 3; ++i) panel->CreateStar(0);
    EXPECT_EQ(panel->currentIndex, 2);
    EXPECT_EQ(panel->pos[0]->ChildCount(), 1);
    EXPECT_EQ(panel->pos[1]->ChildCount(), 1);
    Seconds(1.0f);
    // A local position of zero means the star has come to rest exactly on its slot.
    EXPECT_EQ(panel->pos[0]->GetChild(0)->LocalPosition(), engine::Vector3::zero);
}

TEST_F(WinPanelTest, TheWalletLabelMirrorsEveryBalanceUntilItIsDestroyed) {
    Storage::SetCoin(35);
    engine::RectTransform& rect = Ui("Wallet Label");
    // Kept inactive until its text is wired, because waking fills it with the current balance, 35,
    // before any change is announced.
    rect.gameObject().SetActive(false);
    CoinLabel& label = rect.gameObject().AddComponent<CoinLabel>();
    label.coin = &TextUi("Coin Text", engine::Ref<engine::Transform>(rect));
    rect.gameObject().SetActive(true);
    EXPECT_EQ(label.coin->text, "<sprite=0>35");
    Storage::SetCoin(55);
    // No frame has run since SetCoin, so the change event must update the text within that call.
    EXPECT_EQ(label.coin->text, "<sprite=0>55");
    engine::Destroy(rect.gameObject());
    // Destruction takes effect at the end of the frame, so the listener is expected to be gone
    // only after this step.
    Frames(1);
    Storage::SetCoin(75);  // no listener is left behind to touch the gone label
    EXPECT_EQ(Storage::OnChangeCoin().Count(), 0);
}

}  // namespace
}  // namespace bindery::test
