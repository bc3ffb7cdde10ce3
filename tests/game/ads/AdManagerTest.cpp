// The rewarded-ad life cycle as requesters see it: which stand-in modes grant, that a
// reward reaches only its own requester, once, on the main thread inside a frame, the
// load retries, the reports and the start-up of the outside SDKs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "engine/storage/Prefs.h"
#include "game/services/ads/AttributionSdk.h"

namespace bindery::test {
namespace {

using engine::Prefs;

// Steps a world frame by frame and watches what AdManager gives back: callbacks bump counters, and
// the captured log and analytics events show the rest. The chosen mode decides how an ad ends;
// Interactive also needs an overlay to play it. Time passes only through Seconds and Frames, so
// nothing is delivered until a test advances it. Settings, preferences and the mode are put in
// place before the first Instance() call, because start-up depends on them.
const std::string kLoadFailedLine = std::string(AdManager::RewardedAdUnit) + ":204";

#ifdef NDEBUG
// The environment reported by the attribution SDK follows the build type, so the expected text
// switches on NDEBUG too.
const char* const kEnvironment = "production";
#else
const char* const kEnvironment = "sandbox";
#endif

// One row of the mode table. Reward and readiness are separate columns because an ad can end
// without a reward and still be followed by a loaded one.
struct ModeCase {
    const char* name;
    AdMode mode;
    bool overlay;
    int rewards;            // rewards for one ad asked for and watched for 6 s
    bool readyAfterwards;   // the next ad has loaded
};

class AdModeTest : public AdsFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AdModeTest, GrantsOrWithholdsAndAsksForTheNextAd) {
    const ModeCase& c = GetParam();
    if (c.overlay) MakeOverlay();
    AdManager& ads = Started(c.mode);
    int rewards = 0;
    ads.ShowAdRewarded([&] { ++rewards; });
    // Long enough to watch an ad to its end and have the next one load.
    Seconds(6.0f);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(ads.IsReadyRewarded(), c.readyAfterwards);
}

// CloseEarly, FailShow and a missing overlay withhold the reward but still load the next ad; only
// the two modes in which loading itself never succeeds end up not ready. The last argument makes
// each row's name the test's suffix, so names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, AdModeTest,
    ::testing::Values(ModeCase{"Grant", AdMode::Grant, false, 1, true},
                      ModeCase{"InteractiveWatchedToTheEnd", AdMode::Interactive, true, 1, true},
                      ModeCase{"InteractiveWithoutOverlay", AdMode::Interactive, false, 0, true},
                      ModeCase{"CloseEarly", AdMode::Close, true, 0, true},
                      ModeCase{"FailShow", AdMode::FailShow, false, 0, true},
                      ModeCase{"FailLoad", AdMode::FailLoad, false, 0, false},
                      ModeCase{"NeverReady", AdMode::NeverReady, false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

using AdManagerTest = AdsFixture;

TEST_F(AdManagerTest, ClosingBeforeTheRewardWithholdsItAndLoadsTheNextAd) {
    RewardedAdOverlay& overlay = MakeOverlay();
    AdManager& ads = Started(AdMode::Interactive);
    int first = 0, second = 0;
    ads.ShowAdRewarded([&] { ++first; });
    // Two seconds leave the ad still playing, so the close comes before the reward is earned.
    Seconds(2.0f);
    overlay.Close();
    Frames(3);
    EXPECT_FALSE(overlay.IsPlaying());
    EXPECT_TRUE(ads.IsReadyRewarded());

    ads.ShowAdRewarded([&] { ++second; });
    Seconds(6.0f);
    // The withheld callback is dropped, not kept: the second ad's reward must not reach the first
    // requester.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The countdown runs out in the very frame the close button is pressed: the ad was
// watched to its end, so it grants, once; a close after the grant changes nothing.
TEST_F(AdManagerTest, GrantAndCloseInOneFrameRewardExactlyOnce) {
    RewardedAdOverlay& overlay = MakeOverlay();
    AdManager& ads = Started(AdMode::Interactive);
    int rewards = 0;
    ads.ShowAdRewarded([&] { ++rewards; });
    while (overlay.Remaining() > kFrame) Frames();
    // The loop stops with at most one frame of countdown left, so the next frame handles both this
    // close and the end of the countdown.
    overlay.Close();
    Frames();
    overlay.Close();
    Seconds(1.0f);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads.IsReadyRewarded());

    // The next ad is a fresh one: it grants its own requester only.
    int next = 0;
    ads.ShowAdRewarded([&] { ++next; });
    Seconds(6.0f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(next, 1);
}

TEST_F(AdManagerTest, TwoRequestsInQuickSuccessionCallBackOnlyTheirOwnRequester) {
    AdManager& ads = Started(AdMode::Grant);
    int first = 0, second = 0, third = 0;
    ads.ShowAdRewarded([&] { ++first; });
    // This request is neither queued nor served later: its counter is still 0 after the third
    // request has been rewarded.
    ads.ShowAdRewarded([&] { ++second; });  // the one ad is already taken
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // Without a freshly loaded ad the third request would fail like the second and prove nothing.
    ASSERT_TRUE(ads.IsReadyRewarded());
    ads.ShowAdRewarded([&] { ++third; });
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 1);
}

TEST_F(AdManagerTest, TheRewardArrivesOnTheMainThreadDuringAFrameNotInsideTheCall) {
    AdManager& ads = Started(AdMode::Grant);
    bool inFrame = false;
    // The flag is true only from the Input phase to the Render phase of a frame, which tells a
    // reward delivered by the frame loop from one delivered outside it.
    world->AddHook(engine::FramePhase::Input, [&] { inFrame = true; });
    world->AddHook(engine::FramePhase::Render, [&] { inFrame = false; });
    // Values are copied at the moment of the call, since the flag is false again by the time the
    // frame returns.
    struct Seen {
        int calls = 0;
        bool inFrame = false;
        std::thread::id thread;
    } seen;
    ads.ShowAdRewarded([&] {
        ++seen.calls;
        seen.inFrame = inFrame;
        seen.thread = std::this_thread::get_id();
    });
    // Even in Grant mode, where nothing has to be watched, the callback waits for the next frame.
    EXPECT_EQ(seen.calls, 0);
    Frames();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.inFrame);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
}

TEST_F(AdManagerTest, AnEmptyCallbackIsFine) {
    AdManager& ads = Started(AdMode::Grant);
    // The ad is still used up and replaced when there is nobody to reward.
    ads.ShowAdRewarded(nullptr);
    Frames(3);
    EXPECT_TRUE(ads.IsReadyRewarded());
}

TEST_F(AdManagerTest, AFailedLoadIsLoggedAndRetriedThreeSecondsLater) {
    AdManager& ads = Started(AdMode::FailLoad);  // a second: the first load failed at its start
    EXPECT_EQ(log.Count(kLoadFailedLine), 1);
    // One second has passed since the failure, so this reaches 2.5 s, short of the retry at 3 s;
    // the further second below reaches 3.5 s and sees it.
    Seconds(1.5f);
    EXPECT_EQ(log.Count(kLoadFailedLine), 1);
    Seconds(1.0f);
    EXPECT_EQ(log.Count(kLoadFailedLine), 2);

    // Requests in between add loads of their own, but never a second retry timer.
    for (int i = 0; i < 3; ++i) {
        // The callback itself fails the test, so no counter is needed.
        ads.ShowAdRewarded([] { ADD_FAILURE() << "no ad ever loads"; });
        Frames(2);
    }
    // Three more failed loads have followed, yet a single cooldown is armed; one timer per failure
    // would multiply the retries.
    EXPECT_EQ(CooldownManager::Instance()->ArmedCount(), 1);
    // Room for two more retry periods of 3 s, none of which may produce an ad.
    Seconds(7.0f);
    EXPECT_FALSE(ads.IsReadyRewarded());
}

TEST_F(AdManagerTest, WithMediationNeverReadyNoAdLoadsAndEveryShowEndsQuietly) {
    AdManager& ads = Started(AdMode::NeverReady);
    int rewards = 0;
    for (int i = 0; i < 3; ++i) {
        ads.ShowAdRewarded([&] { ++rewards; });
        // Longer than the 3 s retry delay, so a retry would have had time to show up between
        // requests.
        Seconds(4.0f);
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads.IsReadyRewarded());
    // A load here neither succeeds nor fails, so the failure line stays absent, unlike in FailLoad
    // mode.
    EXPECT_FALSE(log.Contains(kLoadFailedLine));
    EXPECT_EQ(log.Count("Mediation: rewarded ad not shown, no ad is loaded"), 3);
}

TEST_F(AdManagerTest, IsKeptAcrossSceneLoadsWithTheRewardItOwes) {
    AdManager::SetMode(AdMode::Grant);
    AdManager& ads = *AdManager::Instance();
    world->LoadScene("Room");
    Frames(3);
    EXPECT_EQ(&ads.gameObject().GetScene(), &world->PersistentScene());
    EXPECT_EQ(ads.gameObject().Name(), "AdManager (Singleton)");
    int rewards = 0;
    ads.ShowAdRewarded([&] { ++rewards; });
    // The scene changes between the request and the frame that delivers the reward; the manager
    // lives in the persistent scene, so the pending callback survives.
    world->LoadScene("Room");
    Frames(2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, ReportsCarryThePlacementAndTheFirstLaunchVersion) {
    // Stored before the manager exists, as on a device where the game has run before; reports must
    // use this value and not the running version.
    Prefs::SetString("Version", "1.0.0");
    engine::Application::version = "1.4.0";  // the game was updated since
    AdManager& ads = *AdManager::Instance();
    const std::vector<std::string> placements = {"BonusCoin", "UnlockLevel", "UpgradeRoom", "UnlockInner",
                                                 "Claim Brush"};
    for (const std::string& placement : placements) ads.ReportEventAds(AdsType::AdReward, placement);

    ASSERT_EQ(Analytics::Events().size(), placements.size());
    for (size_t i = 0; i < placements.size(); ++i) {
        const AnalyticsEvent& event = Analytics::Events()[i];
        EXPECT_EQ(event.name, "AdReward");
        EXPECT_EQ(event.parameters,
                  (AnalyticsEvent::Parameters{{"Placement", placements[i]}, {"Version", "1.0.0"}}));
    }
    // Events are also written to a file, one JSON object per line. It is read while the world is
    // still alive, so the record has to be on disk without waiting for shutdown.
    std::ifstream file(dataDir / "analytics.jsonl");
    std::string first;
    std::getline(file, first);
    EXPECT_EQ(first, R"({"event":"AdReward","params":{"Placement":"BonusCoin","Version":"1.0.0"}})");
    // The version is a global, so it is put back for the tests that follow.
    engine::Application::version = "0.0.0";
}

TEST_F(AdManagerTest, StartUpLogsOneLineForEachSdkWithTheTokenMasked) {
    AdManager::Instance();
    EXPECT_EQ(log.Count("Social SDK: activate app bindery-desktop"), 1);
    // Only the token's last four characters are shown, after eight asterisks.
    EXPECT_EQ(log.Count(std::string("Attribution SDK: start token=********m9qx environment=") + kEnvironment +
                        " logLevel=info suppressLogLevel=allowed sendInBackground=on"),
              1);
    EXPECT_FALSE(log.Contains(AdSettings::DefaultAttributionToken));
    engine::GameObject* sdk = world->Find("Attribution SDK");
    ASSERT_NE(sdk, nullptr);
    EXPECT_NE(sdk->GetComponent<AttributionSdk>(), nullptr);
    EXPECT_EQ(&sdk->GetScene(), &world->PersistentScene());
}

TEST_F(AdManagerTest, TheTokenAndAppIdComeFromTheSettingsFile) {
    WriteSettings(R"({"attribution_token": "a1b2c3d4e5f6", "social_app_id": "4242"})");
    AdManager::Instance();
    EXPECT_EQ(log.Count("Social SDK: activate app 4242"), 1);
    // The space at the end of the searched text makes sure nothing follows the four visible
    // characters.
    EXPECT_TRUE(log.Contains("Attribution SDK: start token=********e5f6 "));
    // Checked line by line so that a failure prints the line that gave the token away.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("a1b2c3d4e5f6"), std::string::npos) << line;
}

TEST_F(AdManagerTest, AnAlreadyStartedSocialSdkOnlyReportsTheActivation) {
    SocialSdk::Init("777", nullptr);
    WriteSettings(R"({"social_app_id": ""})");  // would fail, were it initialised again
    AdManager::Instance();
    // The activation is reported under the id of the earlier Init, not the one in the settings.
    EXPECT_EQ(log.Count("Social SDK: activate app 777"), 1);
    EXPECT_FALSE(log.Contains("initialization failed"));
}

TEST_F(AdManagerTest, ASocialSdkThatFailsToStartIsLoggedAndAdsGoOn) {
    WriteSettings(R"({"social_app_id": ""})");
    // A failed social SDK must not cut the start-up short: the ad still has to load and grant
    // below.
    AdManager& ads = Started(AdMode::Grant);
    EXPECT_EQ(log.Count("Social SDK: initialization failed"), 1);
    EXPECT_FALSE(log.Contains("Social SDK: activate app"));
    int rewards = 0;
    ads.ShowAdRewarded([&] { ++rewards; });
    Frames(2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, TheCommandLineModeWinsOverTheSettingsFile) {
    WriteSettings(R"({"mode": "fail-show"})");
    EXPECT_EQ(AdManager::Instance()->Mode(), AdMode::FailShow);

    // The old world goes first, taking its manager with it, then the statics are reset, so that
    // the next Instance() starts afresh. The settings file still says fail-show.
    world.reset();
    AdManager::ResetStatics();
    world = std::make_unique<engine::World>();
    // An unknown name is refused with a log line; the valid one after it is set before Instance(),
    // and so overrides the file.
    EXPECT_FALSE(AdManager::SetMode("sometimes"));
    EXPECT_TRUE(log.Contains("AdManager: unknown ad mode 'sometimes'"));
    EXPECT_TRUE(AdManager::SetMode("grant"));
    EXPECT_EQ(AdManager::Instance()->Mode(), AdMode::Grant);
}

}  // namespace
}  // namespace bindery::test
