// The multiplier: the zone under the swinging marker, the amount the button shows, and
// what a tap pays once its ad is watched, or not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ResultsFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/results/BonusButton.h"

namespace bindery::test {
namespace {

// Wires a multiplier button by hand and drives it three ways: by setting the marker's rotation, by
// letting the swing run over simulated time, and by tapping through an ad. The marker's angle
// selects a multiplier from 2 to 5, which scales the base coin for the label and for the payment.
// The swing and ad tests call Init first, which supplies the base amount and the claim callback.
class BonusButtonTest : public ResultsFixture {
protected:
    BonusButton& Make() {
        engine::RectTransform& root = Ui("Multiplier Button");
        BonusButton& bonus = root.gameObject().AddComponent<BonusButton>();
        bonus.button = &root.gameObject().AddComponent<engine::Button>();
        bonus.control = &Ui("Marker", engine::Ref<engine::Transform>(root));
        bonus.coinText = &TextUi("Coin Text", engine::Ref<engine::Transform>(root));
        return bonus;
    }
};

struct Turn {
    float clockwise;  // degrees from rest
    int multiplier;
    const char* text;
};

class MarkerZones : public BonusButtonTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(MarkerZones, TheZoneUnderTheMarkerScalesTheBase) {
    BonusButton& bonus = Make();
    bonus.coin = 20;
    // Positive z turns counter-clockwise, hence the minus sign: 40 clockwise is -40, the same turn
    // as 320.
    bonus.control->SetRotation(engine::Quaternion::Euler(0, 0, -GetParam().clockwise));
    EXPECT_EQ(bonus.GetX(), GetParam().multiplier);
    // GetX answers straight from the rotation, while the label is given one frame to follow. At
    // 120 degrees it shows 4 x 20 = 80.
    Frames(1);
    EXPECT_EQ(bonus.coinText->text, GetParam().text);
}

// Rest reads 5, like the far end of the arc, yet one degree further on reads 2. The turns 55.3 and
// 149.1 lie just past a zone edge.
INSTANTIATE_TEST_SUITE_P(Turns, MarkerZones,
                         ::testing::Values(Turn{40, 2, "<sprite=0>40"}, Turn{60, 3, "<sprite=0>60"},
                                           Turn{120, 4, "<sprite=0>80"}, Turn{170, 5, "<sprite=0>100"},
                                           Turn{0, 5, "<sprite=0>100"}, Turn{1, 2, "<sprite=0>40"},
                                           Turn{55.3f, 3, "<sprite=0>60"}, Turn{149.1f, 5, "<sprite=0>100"}),
                         [](const auto& info) {
                             // Test names cannot hold a dot, so tenths of a degree are used: 55.3
                             // becomes 553.
                             return "Clockwise" + std::to_string(static_cast<int>(info.param.clockwise * 10));
                         });

// Multiplier takes the counter-clockwise angle, so 360 - 55 = 305 means 55 clockwise. An angle on
// an edge already belongs to the higher zone. Not-a-number fails every ordered comparison, so no
// zone claims it.
TEST_F(BonusButtonTest, TheZoneEdgesAreHalfOpenAndNotANumberReadsZero) {
    EXPECT_EQ(BonusButton::Multiplier(360.0f - 55.0f), 2);
    EXPECT_EQ(BonusButton::Multiplier(360.0f - 55.194f), 3);
    EXPECT_EQ(BonusButton::Multiplier(360.0f - 107.237f), 4);
    EXPECT_EQ(BonusButton::Multiplier(360.0f - 149.042f), 5);
    EXPECT_EQ(BonusButton::Multiplier(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(BonusButtonTest, TheMarkerSwingsClockwiseToAndFroUntilATapStopsIt) {
    BonusButton& bonus = Make();
    bonus.Init(20, {});
    // Degrees clockwise from rest.
    auto turned = [&] { return std::fmod(360.0f - bonus.control->EulerAngles().z, 360.0f); };
    Seconds(BonusButton::SwingSeconds);  // all the way round
    EXPECT_NEAR(turned(), 179.0f, 3.0f);
    EXPECT_EQ(bonus.GetX(), 5);
    Seconds(BonusButton::SwingSeconds * 0.5f);  // half way back, eased in: a quarter of the arc left
    // The way back retraces the outward curve: at half time 0.5 squared leaves 179 x 0.25 = 44.75
    // degrees.
    EXPECT_NEAR(turned(), 179.0f * 0.25f, 5.0f);
    Seconds(BonusButton::SwingSeconds * 0.5f);  // at rest again
    // Close to rest the angle may read just above 0 or just below 360, so the shorter way round is
    // measured: 359.5 counts as 0.5.
    EXPECT_LT(std::min(turned(), 360.0f - turned()), 1.0f);

    Seconds(0.3f);
    bonus.Click();
    const float stopped = turned();
    Seconds(1.0f);
    // Exact equality is meant: a swing still running would have moved the marker within that
    // second.
    EXPECT_EQ(turned(), stopped);
}

struct AdCase {
    const char* name;
    AdMode mode;
    bool pays;
};

class BonusAd : public BonusButtonTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(BonusAd, ATapPaysTheShownAmountOnlyForAnAdWatchedToTheEnd) {
    if (GetParam().mode == AdMode::Close) MakeOverlay();
    Started(GetParam().mode);
    BonusButton& bonus = Make();
    std::vector<int> claims;
    bonus.Init(20, [&](int amount) { claims.push_back(amount); });
    Seconds(0.5f);
    bonus.button->onClick.Invoke();  // the tap
    // Read after the tap has stopped the marker, so this is the amount the claim must match, such
    // as 20 x 3 = 60.
    const int shown = 20 * bonus.GetX();
    Seconds(3.0f);
    if (GetParam().pays) {
        // Comparing the whole list also catches a second claim for the same tap.
        EXPECT_EQ(claims, std::vector<int>{shown});
        EXPECT_FALSE(bonus.Interact());
    } else {
        EXPECT_TRUE(claims.empty());
        EXPECT_TRUE(bonus.Interact());  // the player may tap again
    }
}

INSTANTIATE_TEST_SUITE_P(Ads, BonusAd,
                         ::testing::Values(AdCase{"Watched", AdMode::Grant, true},
                                           AdCase{"ClosedEarly", AdMode::Close, false},
                                           AdCase{"FailedToShow", AdMode::FailShow, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bindery::test
