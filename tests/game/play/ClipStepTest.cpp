// The cover picture step in the real gameplay scene: the chooser and its first-use
// tutorial come out, a tap rolls a picture in and brings the next button, and Next
// prints it onto the cover.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameplaySceneFixture.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/PrefKeys.h"
#include "game/core/ui/Tutorials.h"
#include "game/play/GameState.h"
#include "game/play/notebook/NoteBookController.h"
#include "game/tools/clips/ListClip.h"

namespace bindery::test {
namespace {

class ClipStep : public GameplaySceneFixture {
protected:
    ClipStep() : GameplaySceneFixture(720, 1280) {}

    GameState& Game() const { return *GameState::Instance(); }
    // The first level of the table whose second step is a clip step.
    static size_t FirstClipLevel() {
        const auto& levels = Assets::LoadLevelTable()->levels;
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i]->states.size() > 1 && levels[i]->states[1].IsClip()) return i;
        ADD_FAILURE() << "no level with a clip step second";
        return 0;
    }
    // Texels of the cover painted for good in something other than white.
    static std::int64_t Printed() {
        auto* book = engine::FindObjectOfType<NoteBookController>(true);
        std::int64_t count = 0;
        for (const engine::Color32& texel : book->counter->BasePixels())
            if (texel.r < 250 || texel.g < 250 || texel.b < 250) ++count;
        return count;
    }
    static std::vector<ItemClip*> Thumbnails(const ListClip& list) {
        std::vector<ItemClip*> shown;
        for (ItemClip* item : list.gameObject().GetComponentsInChildren<ItemClip>(false)) shown.push_back(item);
        return shown;
    }
};

TEST_F(ClipStep, APickedPictureRollsInAndNextPrintsItOntoTheCover) {
    PlayLevel(FirstClipLevel(), 3.0f);
    ASSERT_NE(GameState::Instance(), nullptr);
    Game().Next();  // past the paint step
    Seconds(1.0f);
    ListClip* list = engine::FindObjectOfType<ListClip>(true);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Game().nextButton->ActiveInHierarchy()) << "nothing to confirm yet";
    Tutorials* tutorial = engine::FindObjectOfType<Tutorials>(true);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->gameObject().activeSelf()) << "a first cover picture";
    const auto thumbnails = Thumbnails(*list);
    ASSERT_EQ(thumbnails.size(), Game().level->states[1].texturePath.size());
    const std::int64_t before = Printed();

    Press(*thumbnails[0]);
    ClipImageController& sheet = *list->controller;
    EXPECT_TRUE(sheet.haveOld);
    Seconds(2 * sheet.durationTransition);
    EXPECT_FLOAT_EQ(sheet.bend->offset.x, ClipImageController::Flat);
    ASSERT_TRUE(Game().nextButton->ActiveInHierarchy());

    engine::Button* next = Game().nextButton->GetComponentInChildren<engine::Button>();
    ASSERT_NE(next, nullptr);
    Press(*next);
    EXPECT_FALSE(sheet.gameObject().activeSelf());
    EXPECT_FALSE(list->gameObject().ActiveInHierarchy());
    EXPECT_GT(Printed(), before + 10000) << "the picture is on the cover";
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::TutorialClip, 0), 1);
}

}  // namespace
}  // namespace bindery::test
