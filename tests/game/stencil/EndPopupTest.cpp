// The authored end popup: it pops in at the last step, its cards choose the binding
// through the pointer, and it shrinks away once one is chosen.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/EndPopup.h"
#include "content/prefabs/UiKit.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/play/GameState.h"
#include "game/services/analytics/Analytics.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Sets the popup beside a bare GameState whose listeners note which step starts. A press on a card
// is then judged by what reaches the controller: the started list, the scores and the last
// analytics event.
class EndPopupTest : public WorldFixture {
protected:
    EndPopupTest() {
        engine::logging::SetStderr(false);  // the controller has no level to play here
        // Stored preferences and logged events outlive a single test, so both are reset here and
        // again in the destructor; a leftover event could otherwise satisfy a check that reads the
        // last one.
        engine::Prefs::Close();
        Analytics::Clear();
        canvas = &content::MakeCanvas(world.ActiveScene());
        parts = content::BuildEndPopup(world.ActiveScene(), *canvas);
        play = &engine::CreateGameObject("Game State").AddComponent<GameState>();
        // Only the two steps the cards lead to are hooked: Punch for the spring card, Needle for
        // the sew card.
        for (StateType type : {StateType::Punch, StateType::Needle}) {
            GameState::State hooks;
            hooks.type = type;
            const std::string name(EnumName(type));
            // The listener runs long after this loop pass, so it holds its own copy of the name.
            hooks.Event.onStart.AddListener([this, name] { started.push_back(name); });
            play->states.push_back(std::move(hooks));
        }
        // Assigned before the first frames run, so the controller has its popup from its first
        // update.
        play->endPopup = parts.popup;
        Frames();
    }
    ~EndPopupTest() override {
        Analytics::Clear();
        engine::Prefs::Close();
        engine::logging::SetStderr(true);
    }


    engine::RectTransform* canvas = nullptr;
    content::EndPopup parts;
    GameState* play = nullptr;
    std::vector<std::string> started;
};

// The order matters to the tests below, which reach the cards' transforms by index: 0 is spring, 1
// is sew.
TEST_F(EndPopupTest, ItWaitsHiddenWithItsTwoChoicesInOrder) {
    EXPECT_FALSE(parts.popup->gameObject().activeSelf());
    ASSERT_EQ(parts.popup->ChildCount(), 2);
    EXPECT_EQ(parts.popup->GetChild(0)->gameObject().Name(), "Spring Choice");
    EXPECT_EQ(parts.popup->GetChild(1)->gameObject().Name(), "Sew Choice");
    EXPECT_EQ(&parts.spring->transform(), parts.popup->GetChild(0).Get());
    EXPECT_EQ(&parts.sew->transform(), parts.popup->GetChild(1).Get());
}

TEST_F(EndPopupTest, ItPopsInAndTheSewCardSewsTheBook) {
    content::ShowEndPopup(*parts.popup);
    EXPECT_TRUE(parts.popup->gameObject().activeSelf());
    // No frame has run since the call, so this is the scale the pop-in starts from.
    EXPECT_EQ(parts.popup->LocalScale(), engine::Vector3::zero);
    Seconds(0.6f);
    EXPECT_EQ(parts.popup->LocalScale(), engine::Vector3::one);
    EXPECT_EQ(parts.popup->GetChild(1)->LocalScale(), engine::Vector3::one);

    Press(*parts.sew);
    // Comparing the whole list also shows that Punch did not start and that Needle started just
    // once.
    EXPECT_EQ(started, (std::vector<std::string>{"Needle"}));
    EXPECT_EQ(play->scores[2].amount, 1.0f);
    ASSERT_FALSE(Analytics::Events().empty());
    EXPECT_EQ(Analytics::Events().back().name, "Last Step");
    Seconds(1.0f);
    EXPECT_FALSE(parts.popup->gameObject().activeSelf());

    // Shown again (a new last step), it comes back whole.
    content::ShowEndPopup(*parts.popup);
    Seconds(0.6f);
    EXPECT_EQ(parts.popup->GetChild(0)->LocalScale(), engine::Vector3::one);
}

TEST_F(EndPopupTest, EveryLevelsPopupShowsTheSameTwoPicturesDrawnOnce) {
    auto pictures = [](const content::EndPopup& popup) {
        std::vector<std::shared_ptr<engine::Sprite>> icons;
        // Passing true takes in inactive objects, needed because the popup is still hidden when
        // its icons are gathered.
        for (const engine::Image* image : popup.popup->gameObject().GetComponentsInChildren<engine::Image>(true))
            if (image->gameObject().Name() == "Icon") icons.push_back(image->sprite);
        return icons;
    };
    const auto first = pictures(parts);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_TRUE(first[0] && first[1]);
    EXPECT_NE(first[0], first[1]);
    // Read before the popup is shown, so a write to either texture during play would show as a
    // changed version.
    const std::uint64_t versions[] = {first[0]->texture->Version(), first[1]->texture->Version()};

    content::ShowEndPopup(*parts.popup);
    Seconds(0.6f);
    Press(*parts.sew);
    Seconds(1.0f);
    // The next level's popup: the same pictures, as they were drawn.
    const auto again = pictures(content::BuildEndPopup(world.ActiveScene(), *canvas));
    // Shared pointers compare by address: the second popup must hold the very same sprites in the
    // same order, not lookalikes.
    EXPECT_EQ(again, first);
    EXPECT_EQ(first[0]->texture->Version(), versions[0]);
    EXPECT_EQ(first[1]->texture->Version(), versions[1]);
}

TEST_F(EndPopupTest, TheSpringCardStartsTheSpring) {
    content::ShowEndPopup(*parts.popup);
    Seconds(0.6f);
    Press(*parts.spring);
    EXPECT_EQ(started, (std::vector<std::string>{"Punch"}));
    EXPECT_EQ(Analytics::Events().back().Parameter("spring"), "Level 1");
}

}  // namespace
}  // namespace bindery::test
