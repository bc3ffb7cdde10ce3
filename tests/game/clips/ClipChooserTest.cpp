// The cover picture chooser and its rolling sheet: where the sheet starts, when the
// picture swaps, which clicks are ignored, and what confirming prints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/play/GameState.h"
#include "game/tools/clips/ListClip.h"
#include "tests/game/play/PlayFakes.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

// Plays the cover picture chooser through opening, choosing, changing and confirming, and checks
// the sheet's place, roll and picture at set times. Opening the list fills it with thumbnails from
// the level's clip step; pressing one passes its picture to the sheet controller, which rolls and
// slides the sheet over the following frames. Confirming goes from the controller to this stamp,
// which records the texture instead of printing it. A notebook fake records its calls, so a case
// can see whether the cover was switched. Time moves only through Frames and Seconds, so each
// phase can be checked at its exact end.
class FakeStamp : public engine::Behaviour<FakeStamp, TestPaintApi> {
public:
    std::vector<std::shared_ptr<engine::Texture>> printed;
    void Paint(std::shared_ptr<engine::Texture> texture, bool preview) override {
        EXPECT_FALSE(preview);
        printed.push_back(std::move(texture));
    }
};

Level::State Step(StateType type) {
    Level::State step;
    step.type = type;
    return step;
}

std::shared_ptr<engine::Texture> Picture(const char* name) {
    auto texture = std::make_shared<engine::Texture>(7, 10);
    texture->name = name;
    return texture;
}

// A level play whose level offers three pictures, a sheet authored away from where it
// rolls in, and the chooser with a thumbnail template; the GameState never starts, it
// only answers Instance() with the level and the notebook.
class ClipChooserTest : public WorldFixture {
protected:
    ClipChooserTest() {
        // The selection is static and outlives a test, so it is cleared here and again in the
        // destructor; otherwise one case could start with another's thumbnail selected.
        ItemClip::ItemSelected = {};
        level = std::make_shared<Level>();
        level->id = "level_clip";
        Level::State clip = Step(StateType::Clip);
        // The three textures are declared further down with initialisers, so they already exist
        // when this constructor body runs.
        clip.textures = {cat, rainbow, planet};
        level->states = {clip, Step(StateType::End)};

        engine::GameObject& playObject = engine::CreateGameObject("Game State");
        game = &playObject.AddComponent<GameState>();
        playObject.SetActive(false);  // Instance() without a play starting
        game->level = level;
        book = &engine::CreateGameObject("Notebook").AddComponent<FakeNoteBook>();
        game->noteBook = book;

        engine::GameObject& sheetObject = engine::CreateGameObject("Clip Sheet");
        // The sheet stays inactive while it is put together, so its controller has the bend,
        // renderer and stamp before it first becomes active.
        sheetObject.SetActive(false);
        // The x and z differ from where the sheet rolls in, so the cases can tell that those two
        // are overwritten while the height of 0.2 is kept.
        sheetObject.transform().SetPosition({1.5f, 0.2f, 0.7f});
        sheetObject.AddComponent<engine::MeshFilter>().SetSharedMesh(
            std::make_shared<engine::Mesh>(engine::MeshKit::Quad({11, 15})));
        auto& renderer = sheetObject.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Lit));
        bend = &sheetObject.AddComponent<engine::Bend>();
        stamp = &engine::CreateGameObject("Stamp").AddComponent<FakeStamp>();
        sheet = &sheetObject.AddComponent<ClipImageController>();
        sheet->bend = bend;
        sheet->renderer = &renderer;
        sheet->testPaint = stamp;

        engine::RectTransform& canvas = MakeCanvas();
        engine::RectTransform& card = FullScreen("Clip List", canvas);
        card.gameObject().SetActive(false);
        engine::RectTransform& template_ = Box("Clip Item", card, {0, 0}, {100, 140});
        // The template stays inactive, and that is how Thumbnails tells it from the entries made
        // from it.
        template_.gameObject().SetActive(false);
        template_.gameObject().AddComponent<engine::Image>();
        auto& press = template_.gameObject().AddComponent<engine::Button>();
        engine::RectTransform& frame = FullScreen("Selection Frame", template_);
        // The frame starts hidden; as the thumbnail's mask, its own active flag is what Framed
        // reads.
        frame.gameObject().SetActive(false);
        ItemClip& thumbnail = template_.gameObject().AddComponent<ItemClip>();
        thumbnail.button = &press;
        thumbnail.mask = &frame.gameObject();
        list = &card.gameObject().AddComponent<ListClip>();
        list->content = &card;
        list->item = &template_.gameObject();
        list->controller = sheet;
        // Counts accepted choices; an ignored click must leave it alone. The shown counter below
        // goes up only once a sheet lies flat.
        list->onChoose.AddListener([this] { ++chosen; });
        list->onShown.AddListener([this] { ++shown; });
    }
    ~ClipChooserTest() override { ItemClip::ItemSelected = {}; }

    // Shows the chooser, as the clip step's start hook does.
    void Open() {
        list->gameObject().SetActive(true);
        Frames();
    }
    // The thumbnails under the list, in order (the template excluded).
    std::vector<ItemClip*> Thumbnails() {
        std::vector<ItemClip*> found;
        // Passing true includes inactive objects, so the result does not depend on whether the
        // list itself is showing; each item's own flag then filters out the template.
        for (ItemClip* item : list->gameObject().GetComponentsInChildren<ItemClip>(true))
            if (item->gameObject().activeSelf()) found.push_back(item);
        return found;
    }
    // Presses the real button, so the click takes the same path as a player's, including the
    // checks that may ignore it. The thumbnails are looked up afresh each time and the index is
    // not checked, so Open must have filled the list first.
    void Click(int index) { Thumbnails()[size_t(index)]->button->onClick.Invoke(); }
    bool Framed(int index) { return Thumbnails()[size_t(index)]->mask->activeSelf(); }
    std::shared_ptr<engine::Texture> ShownPicture() { return sheet->renderer->material()->mainTexture; }
    // The bend's x offset is the measure of the roll, with RolledUp and Flat as its two ends.
    float Roll() const { return bend->offset.x; }
    engine::Vector3 At() const { return sheet->transform().Position(); }

    std::shared_ptr<engine::Texture> cat = Picture("cat"), rainbow = Picture("rainbow"), planet = Picture("planet");
    std::shared_ptr<Level> level;
    GameState* game = nullptr;
    FakeNoteBook* book = nullptr;
    engine::Bend* bend = nullptr;
    FakeStamp* stamp = nullptr;
    ClipImageController* sheet = nullptr;
    ListClip* list = nullptr;
    int chosen = 0;
    int shown = 0;
};

TEST_F(ClipChooserTest, OpeningOffersTheLevelsPicturesAndBringsOutTheSheet) {
    Open();
    const auto thumbnails = Thumbnails();
    ASSERT_EQ(thumbnails.size(), 3u);
    EXPECT_EQ(thumbnails[1]->rawImage.Get(), nullptr) << "the template has no picture to show";
    EXPECT_TRUE(sheet->gameObject().activeSelf());
    // Nothing has been chosen yet, so the first choice will have no old sheet to send away.
    EXPECT_FALSE(sheet->haveOld);
    EXPECT_EQ(chosen, 0);
}

TEST_F(ClipChooserTest, ALevelWithoutAClipStepLeavesTheListEmptyAndTheSheetAlone) {
    // The steps are replaced before Open, because the list takes its pictures from them when it is
    // shown.
    level->states = {Step(StateType::Paint), Step(StateType::End)};
    Open();
    EXPECT_TRUE(Thumbnails().empty());
    EXPECT_FALSE(sheet->gameObject().activeSelf());
}

TEST_F(ClipChooserTest, TheFirstChoiceStartsAtMinusThreeOnZeroWhateverItsPlaceThenUnrollsInOneSecond) {
    Open();
    Click(0);
    EXPECT_TRUE(sheet->haveOld);
    EXPECT_EQ(ShownPicture(), cat) << "a first choice shows at once";
    // The sheet jumps to its entry place in the same call as the click, before a frame has passed.
    EXPECT_FLOAT_EQ(At().x, ClipImageController::EnterX);
    EXPECT_FLOAT_EQ(At().y, 0.2f) << "its height is kept";
    EXPECT_FLOAT_EQ(At().z, 0.0f);
    EXPECT_FLOAT_EQ(Roll(), ClipImageController::RolledUp);
    EXPECT_TRUE(Framed(0));
    // An entrance has two phases of durationTransition each: the rolled sheet slides in, then it
    // unrolls where it lies.
    Seconds(sheet->durationTransition);
    EXPECT_NEAR(At().x, 0.0f, 1e-5f) << "slid in, still rolled";
    EXPECT_FLOAT_EQ(Roll(), ClipImageController::RolledUp);
    // Arriving is not enough; onShown waits until the sheet is flat.
    EXPECT_EQ(shown, 0);
    Seconds(sheet->durationTransition);
    EXPECT_FLOAT_EQ(Roll(), ClipImageController::Flat);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(list->canChange);
}

TEST_F(ClipChooserTest, AChangeSwapsThePictureOnlyAfterTheOldSheetHasRolledUpAndLeft) {
    Open();
    Click(0);
    // The first entrance must be over, since a click during a roll is ignored.
    Seconds(2 * sheet->durationTransition);
    Click(1);
    // The choice counts as soon as it is clicked, although the picture changes much later.
    EXPECT_EQ(chosen, 2);
    EXPECT_TRUE(Framed(1));
    EXPECT_FALSE(Framed(0)) << "the frame moves with the accepted choice";
    // A change takes four phases: roll up, slide out, slide in, unroll. The picture is swapped
    // between the second and third, when the old sheet has gone.
    Seconds(sheet->durationTransition);
    EXPECT_FLOAT_EQ(Roll(), ClipImageController::RolledUp) << "rolled up where it lay";
    EXPECT_NEAR(At().x, 0.0f, 1e-5f);
    // Stops one frame before the swap to show that the old picture stays on for the whole way out.
    Seconds(sheet->durationTransition - kFrame);
    EXPECT_EQ(ShownPicture(), cat) << "still leaving, a frame before 2 x durationTransition";
    EXPECT_GT(At().x, 2.9f);
    Frames();
    EXPECT_EQ(ShownPicture(), rainbow);
    EXPECT_FLOAT_EQ(At().x, ClipImageController::EnterX) << "and the new one comes from the left";
    Seconds(2 * sheet->durationTransition);
    EXPECT_FLOAT_EQ(Roll(), ClipImageController::Flat);
    EXPECT_EQ(shown, 2);
}

TEST_F(ClipChooserTest, ClicksOnTheShownPictureOrDuringARollChangeNothing) {
    Open();
    Click(0);
    // Three frames in, the sheet is still on its way, so the next click falls within the roll.
    Frames(3);
    Click(2);  // while it rolls in
    EXPECT_TRUE(Framed(0));
    EXPECT_FALSE(Framed(2));
    // Enough time for the entrance to finish; a click that had been queued rather than dropped
    // would then raise the count to 2.
    Seconds(2 * sheet->durationTransition);
    EXPECT_EQ(ShownPicture(), cat);
    EXPECT_EQ(chosen, 1);

    // Something else took the selection (the inner pages share it); the shown picture's
    // thumbnail does not take it back.
    Thumbnails()[1]->Choose();
    // The place is kept to show that the next click does not set the sheet moving at all.
    const engine::Vector3 before = At();
    Click(0);
    Seconds(2 * sheet->durationTransition);
    // Calling Choose directly moves only the frame, and the click on the picture already shown is
    // ignored, so the count stays at the first choice.
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(list->canChange);
    EXPECT_FALSE(Framed(0));
    // The frame and the sheet now differ: the second thumbnail is framed while the first picture
    // is still shown.
    EXPECT_TRUE(Framed(1));
    EXPECT_FLOAT_EQ(Roll(), ClipImageController::Flat);
    ExpectNear(At(), before);
}

TEST_F(ClipChooserTest, ConfirmingPrintsTheShownPictureAndHidesTheSheet) {
    Open();
    Click(2);
    Seconds(2 * sheet->durationTransition);
    // Called directly, in place of a confirm button.
    sheet->Paint();
    ASSERT_EQ(stamp->printed.size(), 1u);
    EXPECT_EQ(stamp->printed[0], planet);
    EXPECT_FALSE(sheet->gameObject().activeSelf());
    EXPECT_TRUE(book->calls.empty()) << "no stencil: the painted cover takes the print";
}

TEST_F(ClipChooserTest, AStencilThatReplacesThePaintPutsThePrintOnTheUnpaintedCover) {
    struct Case {
        bool replacePaint;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{true, {"Active 01"}}, Case{false, {}}}) {
        Level::State stencil = Step(StateType::Stencil);
        stencil.replacePaint = c.replacePaint;
        // The stencil step goes in at the front and is erased at the end of the round, so each
        // round sees exactly one.
        level->states.insert(level->states.begin(), stencil);
        book->calls.clear();
        // Paint hides the sheet, so the second round has to show it again.
        sheet->gameObject().SetActive(true);
        // Init hands the picture straight to the controller, so this case needs neither the list
        // nor a finished roll.
        sheet->Init(rainbow).Paint();
        EXPECT_EQ(book->calls, c.calls) << "replacePaint " << c.replacePaint;
        // The stamp's record is not cleared between rounds, so only its newest entry belongs to
        // this one.
        EXPECT_EQ(stamp->printed.back(), rainbow);
        level->states.erase(level->states.begin());
    }
}

}  // namespace
}  // namespace bindery::test
