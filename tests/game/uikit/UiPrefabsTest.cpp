// The fader and tutorial-hand prefabs as a scene builder makes them: what covers the
// screen, what catches taps, and that the parts are wired to each other.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "content/prefabs/FakeHand.h"
#include "content/prefabs/Fader.h"
#include "content/prefabs/SaveNotice.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Builds the fader, tutorial hand and save notice through their content builders and checks that
// they work as delivered, without setting up their parts by hand. For the fader and the hand, a
// button underneath counts the taps that get through. The save notice instead follows the state of
// the preferences store, which its tests drive by opening a path that cannot hold a save file and
// then one that can.
class UiPrefabsTest : public WorldFixture {
protected:
    UiPrefabsTest() {
        canvas = &MakeCanvas();
        auto& button = Box("Play Button", *canvas, {540, 400}, {300, 150}).gameObject().AddComponent<engine::Image>();
        button.gameObject().AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
    }
    void Tap() { WorldFixture::Tap({540, 400}); }  // on the button
    engine::RectTransform* canvas;
    int clicks = 0;
};

TEST_F(UiPrefabsTest, TheFaderCoversTheWholeScreenAndClearsByItself) {
    FadeImage& fader = content::BuildFader(world.ActiveScene(), canvas);
    EXPECT_EQ(FadeImage::Instance(), &fader);
    ASSERT_TRUE(fader.image);
    ASSERT_NE(fader.image->sprite, nullptr);
    // Corner 0 is the bottom left and corner 2 the top right, so these two are enough to show that
    // the image spans the 1080 x 1920 screen.
    const auto corners = fader.image->rectTransform()->GetWorldCorners();
    ExpectNear(corners[0], {0, 0, 0}, 1e-3f);
    ExpectNear(corners[2], {1080, 1920, 0}, 1e-3f);
    // Checked before any frame has run: the fader is opaque from the moment it is built, so the
    // scene does not flash through first.
    EXPECT_FLOAT_EQ(fader.image->color.a, 1);
    Tap();  // pressed on the first frame, before the fade in lets taps through
    EXPECT_EQ(clicks, 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(fader.image->color.a, 0);
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPrefabsTest, AFaderWithoutAutoFadeInStartsClearAndOpenToTaps) {
    FadeImage& fader = content::BuildFader(world.ActiveScene(), canvas, false);
    // No frame runs between building and tapping, so the fader has to be open to taps from the
    // start.
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(fader.image->color.a, 0);
}

TEST_F(UiPrefabsTest, TheHandShowsOnPressWithoutCatchingTheTap) {
    FakeHand& hand = content::BuildFakeHand(world.ActiveScene(), canvas);
    ASSERT_TRUE(hand.image);
    ASSERT_NE(hand.nonClick, nullptr);
    ASSERT_NE(hand.click, nullptr);
    EXPECT_FLOAT_EQ(hand.image->color.a, 0);
    Down({540, 400});
    // With the press this is nine frames, about 0.14 s, enough for the hand's 0.1 s fade in and
    // the sprite change after it.
    Frames(8);
    EXPECT_EQ(hand.image->sprite, hand.click);
    EXPECT_FLOAT_EQ(hand.image->color.a, 1);
    EXPECT_EQ(static_cast<engine::Vector2>(hand.image->transform().Position()), engine::Vector2(540, 400));
    Up({540, 400});
    // The click arrives although the opaque hand was drawn at the very point of the press.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace bindery::test

namespace bindery::test {
namespace {

// The save banner shows while progress is not reaching the file and says where.
class SaveNoticeTest : public WorldFixture {
protected:
    void SetUp() override { engine::logging::SetStderr(false); }
    void TearDown() override {
        // The store is closed before its folder is deleted, and stderr logging, a global setting,
        // is turned back on for later tests.
        engine::Prefs::Close();
        engine::logging::SetStderr(true);
        std::error_code ec;
        // The error_code form reports a failed removal without throwing, so cleanup cannot break
        // the test.
        std::filesystem::remove_all(folder, ec);
    }
    // The process id keeps test processes running side by side out of each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("save-notice-" + std::to_string(getpid()));
};

TEST_F(SaveNoticeTest, ShowsWhatIsWrongWhileTheSavesCannotBeKeptAndNothingOtherwise) {
    std::filesystem::create_directories(folder / "prefs.db");  // a folder where the save file belongs
    engine::Prefs::Open(folder / "prefs.db");
    SaveNotice& notice = content::BuildSaveNotice(world.ActiveScene());
    Frames();
    ASSERT_TRUE(notice.panel && notice.label);
    EXPECT_TRUE(notice.panel->activeSelf());
    EXPECT_EQ(notice.label->text,
              "Progress will not be saved: " + (folder / "prefs.db").string() + " is a folder, not a save file.");

    // The folder is empty, so a plain remove clears the path, and opening it again can create a
    // real file there. The same notice then hides after one frame, without being rebuilt.
    std::filesystem::remove(folder / "prefs.db");
    engine::Prefs::Open(folder / "prefs.db");
    Frames();
    EXPECT_FALSE(notice.panel->activeSelf());
}

TEST(SaveNoticeMessage, NamesEachStateInWordsForThePlayer) {
    using engine::SaveState;
    // An empty message goes with the normal state, in which there is nothing to tell the player.
    EXPECT_EQ(SaveNotice::Message(SaveState::Saving, ""), "");
    EXPECT_EQ(SaveNotice::Message(SaveState::ReadOnly, "/d/prefs.db is read-only"),
              "Progress will not be saved: /d/prefs.db is read-only.");
    // The detail is placed inside the sentence and the full stop is added by Message, so the
    // detail is passed without one. Unlike the read-only text, this one says the progress is kept.
    EXPECT_EQ(SaveNotice::Message(SaveState::Retrying, "saving to /d/prefs.db failed (database or disk is full)"),
              "Your progress is not being saved right now: saving to /d/prefs.db failed (database or disk is full). "
              "It is kept, and saved as soon as there is room.");
}

}  // namespace
}  // namespace bindery::test
