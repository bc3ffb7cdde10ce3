// The rate prompt: its cadence over hub starts, the stars, and the confirm that only
// five stars make.
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "game/results/RatePanel.h"
#include "game/results/RoomInitialized.h"

namespace bindery::test {
namespace {

// Takes the rate prompt from the hub starts that do or do not show it, through the choice of
// stars, to the confirm that returns a store page. The cadence rests on counts reached through
// static calls rather than on the panel, so a test can set them directly and then stage several
// starts on one panel. The star tests skip the hub and activate the panel themselves.
class RatePanelTest : public ResultsFixture {
protected:
    RatePanel& Make() {
        engine::RectTransform& root = Ui("Rate Panel");
        // Hidden before the component is added, so all five stars are in the list when the panel
        // first becomes active.
        root.gameObject().SetActive(false);
        RatePanel& panel = root.gameObject().AddComponent<RatePanel>();
        for (int i = 0; i < 5; ++i)
            panel.stars.push_back(&Ui("Star", engine::Ref<engine::Transform>(root)).gameObject().AddComponent<engine::Image>());
        return panel;
    }
    // One hub start: the scene's start-up asks the prompt; true when it showed.
    bool HubStart(RatePanel& panel) {
        // Hidden again so that the result tells of this start alone, not of a prompt left open by
        // the one before.
        panel.gameObject().SetActive(false);
        // Wired first, then woken, as the hub scene's build leaves it.
        engine::GameObject& start = engine::CreateGameObject("Room Initialized");
        start.SetActive(false);
        start.AddComponent<RoomInitialized>().rate = &panel;
        start.SetActive(true);
        return panel.gameObject().activeSelf();
    }
};

TEST_F(RatePanelTest, AFreshInstallShowsThePromptOnTheFifthHubStart) {
    RatePanel& panel = Make();
    for (int start = 1; start <= 4; ++start) {
        EXPECT_FALSE(HubStart(panel)) << "start " << start;
        EXPECT_EQ(RatePanel::oldLevelShow(), start);
    }
    EXPECT_TRUE(HubStart(panel));
}

TEST_F(RatePanelTest, ShowingAtPlayCountSevenCountsOnFromSeven) {
    RatePanel& panel = Make();
    // With four starts counted, the next one is the fifth and shows. The count then jumps to the
    // play total of 7, so the following prompt comes three starts later, at 10.
    RatePanel::SetOldLevelShow(4);
    LevelManager::SetTotalPlay(7);
    EXPECT_TRUE(HubStart(panel));
    EXPECT_EQ(RatePanel::oldLevelShow(), 7);
    EXPECT_FALSE(HubStart(panel));  // 8
    EXPECT_FALSE(HubStart(panel));  // 9
    EXPECT_TRUE(HubStart(panel));   // 10
    EXPECT_FALSE(RatePanel::IsRate()) << "showing is not rating";
}

TEST_F(RatePanelTest, StarsLightUpToTheChosenOne) {
    RatePanel& panel = Make();
    panel.gameObject().SetActive(true);  // first shown: the authored choice, five stars
    for (const auto& star : panel.stars) EXPECT_EQ(star->color, engine::Color::white);
    // The choice is a zero-based index: 2 lights three stars, and the other two turn clear.
    panel.ChangeStar(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel.stars[static_cast<size_t>(i)]->color, i <= 2 ? engine::Color::white : engine::Color::clear);
}

TEST_F(RatePanelTest, OnlyFiveStarsReportTheStorePageAndLaunchNothing) {
    RatePanel& panel = Make();
    panel.gameObject().SetActive(true);
    // Index 3 means four stars. That confirm returns nothing and leaves the rated flag unset, and
    // the same panel can still confirm with five.
    panel.ChangeStar(3);
    EXPECT_EQ(panel.Rate(), std::nullopt);
    EXPECT_FALSE(RatePanel::IsRate());
    panel.ChangeStar(4);
    const std::string page = "market://details?id=" + engine::Application::identifier;
    EXPECT_EQ(panel.Rate(), page);
    EXPECT_TRUE(RatePanel::IsRate());
    EXPECT_EQ(log.Count("Rate: would open " + page), 1);
}

}  // namespace
}  // namespace bindery::test
