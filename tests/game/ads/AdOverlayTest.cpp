// The ad overlay's own clock: the countdown it shows, how an ad ends (watched, closed,
// closed by itself, cut off) and that every ad ends exactly once.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "AdsFixture.h"
#include "engine/ui/Text.h"

namespace bindery::test {
namespace {

using Outcome = RewardedAdOverlay::Outcome;

class AdOverlayTest : public AdsFixture {
protected:
    AdOverlayTest() : overlay(MakeOverlay()) {
        overlay.countdown = overlay.gameObject().AddComponent<engine::Text>();
    }
    // The world goes first: an ad still playing ends as it goes, into `ended`.
    ~AdOverlayTest() override { world.reset(); }
    void Play(bool closesByItself = false) {
        ASSERT_TRUE(overlay.Play(closesByItself, [this](Outcome outcome) { ended.push_back(outcome); }));
    }
    std::string Shown() const { return overlay.countdown->text; }

    RewardedAdOverlay& overlay;
    std::vector<Outcome> ended;
};

TEST_F(AdOverlayTest, CountsDownAndGrantsAfterItsLength) {
    Play();
    EXPECT_TRUE(overlay.panel->activeSelf());
    EXPECT_EQ(Shown(), "Reward in 5");
    Seconds(1.0f);
    EXPECT_EQ(Shown(), "Reward in 4");
    Seconds(3.5f);
    EXPECT_EQ(Shown(), "Reward in 1");
    Frames(31);  // 5 s less one frame
    EXPECT_TRUE(ended.empty());
    Frames();
    EXPECT_EQ(ended, std::vector<Outcome>{Outcome::Rewarded});
    EXPECT_FALSE(overlay.panel->activeSelf());
    EXPECT_FALSE(overlay.IsPlaying());
}

struct EndCase {
    const char* name;
    bool closesByItself;
    float closeAt;  // seconds into the ad; negative: never pressed
    float endsBy;   // the ad has ended by then
    Outcome outcome;
};

class AdOverlayEndTest : public AdOverlayTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AdOverlayEndTest, EndsOnceWithItsOutcome) {
    const EndCase& c = GetParam();
    Play(c.closesByItself);
    if (c.closeAt >= 0) {
        Seconds(c.closeAt);
        overlay.Close();
    }
    Seconds(c.endsBy - std::max(c.closeAt, 0.0f));
    Seconds(6.0f);  // nothing more comes of it
    EXPECT_EQ(ended, std::vector<Outcome>{c.outcome});
}

INSTANTIATE_TEST_SUITE_P(Ends, AdOverlayEndTest,
                         ::testing::Values(EndCase{"ClosedEarly", false, 2.0f, 2.1f, Outcome::Closed},
                                           EndCase{"ClosesByItself", true, -1.0f, 1.1f, Outcome::Closed},
                                           EndCase{"ClosedAtTheLastFrame", false, 5.0f - 1.0f / 64, 5.0f,
                                                   Outcome::Rewarded},
                                           EndCase{"ClosedTwice", false, 0.5f, 0.6f, Outcome::Closed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdOverlayTest, AnAdCutOffBySwitchingTheOverlayOffEndsClosed) {
    Play();
    Seconds(1.0f);
    overlay.gameObject().SetActive(false);
    overlay.gameObject().SetActive(true);
    Seconds(6.0f);
    EXPECT_EQ(ended, std::vector<Outcome>{Outcome::Closed});
}

TEST_F(AdOverlayTest, PlaysOneAdAtATime) {
    Play();
    int second = 0;
    EXPECT_FALSE(overlay.Play(false, [&](Outcome) { ++second; }));
    Seconds(6.0f);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(second, 0);
    Play();  // free again
}

}  // namespace
}  // namespace bindery::test
