// The inner page chooser: which designs it offers, what a choice does, and locked
// designs unlocked for good through a rewarded ad (or not, when the ad is not watched).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "game/tools/cutting/CutStep.h"
#include "game/tools/pages/ItemClip.h"
#include "game/tools/pages/ListInner.h"
#include "engine/storage/Png.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/levels/TempAssets.h"

namespace bindery::test {
namespace {

// A table of 12 designs, "Inner_0" ... "Inner_11"; the locked ones are priced by ad
// and unmarked, the others marked unlocked.
InnerTable Table(const std::vector<size_t>& locked) {
    // SetIsUnlock saves its mark in Prefs under the design's name, which is why a test can take it
    // back by deleting the key "Inner_1". A locked design gets no call at all, so it counts as
    // locked as long as nothing was saved under its name before.
    InnerTable table;
    for (size_t i = 0; i < 12; ++i) {
        const bool isLocked = std::find(locked.begin(), locked.end(), i) != locked.end();
        table.inners.push_back({"Inner_" + std::to_string(i), "Inners/none", isLocked ? PriceType::Ads : PriceType::Free});
        if (!isLocked) table.inners.back().SetIsUnlock(true);
    }
    return table;
}

// One case: the indices locked in the table, and the indices the chooser should offer, in order.
struct Offer {
    const char* name;
    std::vector<size_t> locked;
    std::vector<size_t> shown;
};

class Offers : public AdsFixture, public ::testing::WithParamInterface<Offer> {};

// Designs 0, 1 and 2 lead. With 5 and 8 locked, those two follow, and the unlocked 3 and 4 fill
// the list up to seven. With nine locked, 3 to 9 make ten entries, and 10 and 11 are left out.
TEST_P(Offers, TheFirstThreeThenLockedDesignsFirst) { EXPECT_EQ(ListInner::Shown(Table(GetParam().locked)), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    ListInner, Offers,
    ::testing::Values(Offer{"EveryDesignUnlocked", {}, {0, 1, 2, 3, 4, 5, 6}},
                      Offer{"FiveAndEightLocked", {5, 8}, {0, 1, 2, 5, 8, 3, 4}},
                      Offer{"ThreeToElevenLocked", {3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds by hand what the chooser works on: a cut step with one sheet, and a panel with the
// thumbnail template and the next button. Tests call Init, click thumbnails and then look at the
// frames, the locks, the button and the sheet's material.
class ListInnerTest : public AdsFixture {
protected:
    ListInnerTest() {
        // Tweens advance when Update is called, so this hook moves them on once a frame by that
        // frame's time while a test waits in Seconds.
        world->AddHook(engine::FramePhase::PostUpdate, [] { engine::Tweens::Update(engine::Time::deltaTime); });
        // The event is static and outlives a test, so it is emptied here and again in the
        // destructor. Otherwise a handler from one test's list could be called in the next.
        ItemClip::ItemSelected = {};
        // A one-sheet stack for the shuffle.
        engine::GameObject& cut = engine::CreateGameObject("Cut");
        engine::GameObject& stack = engine::CreateGameObject("Sheets", cut.transform());
        engine::GameObject& sheet = engine::CreateGameObject("Sheet", stack.transform());
        sheet.AddComponent<engine::MeshFilter>().SetSharedMesh(std::make_shared<engine::Mesh>(engine::MeshKit::Box()));
        sheetLook = std::make_shared<engine::Material>();
        // The material is shared with the test, which reads the chosen picture from its
        // mainTexture.
        sheet.AddComponent<engine::MeshRenderer>().SetSharedMaterial(sheetLook);
        step = &cut.AddComponent<CutStep>();
        step->paper = stack.transform();

        engine::GameObject& panel = engine::CreateGameObject("Chooser");
        engine::GameObject& content = engine::CreateGameObject("Content", panel.transform());
        engine::GameObject& item = engine::CreateGameObject("Item", content.transform());
        // The template sits inactive among the content's children, beside the thumbnails made from
        // it, so Thumbnails has to leave it out.
        item.SetActive(false);
        ItemClip& clip = item.AddComponent<ItemClip>();
        clip.rawImage = &item.AddComponent<engine::RawImage>();
        clip.button = &item.AddComponent<engine::Button>();
        clip.mask = &engine::CreateGameObject("Frame", item.transform());
        clip.lockIcon = &engine::CreateGameObject("Lock", item.transform());
        clip.mask->SetActive(false);
        next = &engine::CreateGameObject("Next", panel.transform());
        // Starts hidden, so that its being active later proves that a choice was made.
        next->SetActive(false);
        list = &panel.AddComponent<ListInner>();
        list->content = content.transform();
        list->item = &item;
        list->cutStep = step;
        list->nextButton = next;
        itemTemplate = &item;
    }
    ~ListInnerTest() override { ItemClip::ItemSelected = {}; }

    // The thumbnails made, in list order.
    std::vector<ItemClip*> Thumbnails() const {
        std::vector<ItemClip*> made;
        for (engine::Transform* child : list->content->Children())
            if (&child->gameObject() != itemTemplate) made.push_back(child->gameObject().GetComponent<ItemClip>());
        return made;
    }
    // An empty reference counts as not shown. activeSelf looks at the object's own switch, not at
    // its parents'.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    // Calls the button's handlers directly, so no canvas or touch is needed.
    static void Click(ItemClip& clip) { clip.button->onClick.Invoke(); }
    int UnlockReports() const {
        // Counts the reward events for this placement alone, as other events may be in the same
        // list.
        return int(std::count_if(Analytics::Events().begin(), Analytics::Events().end(), [](const AnalyticsEvent& e) {
            return e.name == "AdReward" && e.Parameter("Placement") == "UnlockInner";
        }));
    }

    std::shared_ptr<engine::Material> sheetLook;
    CutStep* step = nullptr;
    ListInner* list = nullptr;
    engine::GameObject* next = nullptr;
    engine::GameObject* itemTemplate = nullptr;
};

TEST_F(ListInnerTest, FreeDesignsAreSavedUnlockedAndShowNoLockAndAChoiceShowsNext) {
    InnerTable table = Table({3, 4, 5, 6, 7, 8, 9, 10, 11});
    // The new entry has the same name as the old one, so it would still find the mark saved by
    // Table if the key were not deleted next.
    table.inners[1] = {"Inner_1", "Inners/none", PriceType::Free};
    engine::Prefs::DeleteKey("Inner_1");  // never marked: offered with the locked ones
    list->Init(table);
    const auto thumbnails = Thumbnails();
    ASSERT_EQ(thumbnails.size(), 9u);  // 0, 1, 2 and then 1 (skipped), 3 ... 8
    // One sample texture for each thumbnail, with the repeated design left out here too.
    EXPECT_EQ(list->sample.size(), 9u);
    EXPECT_TRUE(table.inners[1].IsUnlock()) << "saved as unlocked";
    EXPECT_FALSE(Shown(thumbnails[1]->lockIcon));
    EXPECT_TRUE(Shown(thumbnails[3]->lockIcon));

    EXPECT_FALSE(next->activeSelf());
    Click(*thumbnails[1]);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_TRUE(Shown(thumbnails[1]->mask));
    // canChange stays false while the sheets shuffle, and clicks are dropped until it is true
    // again.
    EXPECT_FALSE(list->canChange);
    Click(*thumbnails[2]);  // during the shuffle: ignored
    EXPECT_FALSE(Shown(thumbnails[2]->mask));
    // Half a second is enough for the shuffle to end.
    Seconds(0.5f);
    EXPECT_TRUE(list->canChange);
    Click(*thumbnails[1]);  // the same again: the shuffle replays, the frame stays
    EXPECT_FALSE(list->canChange);
    EXPECT_TRUE(Shown(thumbnails[1]->mask));
    Seconds(0.5f);
    Click(*thumbnails[2]);
    EXPECT_FALSE(Shown(thumbnails[1]->mask));
    EXPECT_TRUE(Shown(thumbnails[2]->mask));
    EXPECT_TRUE(next->activeSelf()) << "stays shown";
}

TEST_F(ListInnerTest, ALockedDesignIsUnlockedForGoodByAWatchedAdAndReportedOnce) {
    // The ads have to be running in the wanted mode before the click asks for one.
    Started(AdMode::Grant);
    const InnerTable table = Table({5, 8});
    list->Init(table);
    ItemClip& locked = *Thumbnails()[3];  // 0, 1, 2, then 5
    ASSERT_TRUE(Shown(locked.lockIcon));
    Click(locked);
    Seconds(0.5f);
    EXPECT_FALSE(Shown(locked.lockIcon));
    EXPECT_TRUE(Shown(locked.mask));
    EXPECT_TRUE(next->activeSelf());
    // The table is const and still reports the unlock, because the mark is kept in Prefs by name
    // and not in the entry.
    EXPECT_TRUE(table.inners[5].IsUnlock());
    EXPECT_EQ(UnlockReports(), 1);
    Click(locked);  // unlocked now: no second ad
    Seconds(0.5f);
    EXPECT_EQ(UnlockReports(), 1);
}

TEST_F(ListInnerTest, PlainPicturesMakeAnUnlockedListWhoseChoicesPrintThem) {
    const std::vector<std::shared_ptr<engine::Texture>> pictures{
        std::make_shared<engine::Texture>(engine::Bitmap(2, 2, 4)), std::make_shared<engine::Texture>(engine::Bitmap(2, 2, 4))};
    // This form of Init takes bare textures with no names or prices, so there is nothing to lock.
    list->Init(pictures);
    const auto thumbnails = Thumbnails();
    ASSERT_EQ(thumbnails.size(), 2u);
    EXPECT_EQ(thumbnails[1]->rawImage->texture, pictures[1]);
    EXPECT_FALSE(Shown(thumbnails[0]->lockIcon));
    Click(*thumbnails[1]);
    // The sheet already has the picture after a tenth of a second, before the half second the
    // other tests allow for the whole shuffle.
    Seconds(0.1f);
    EXPECT_EQ(sheetLook->mainTexture, pictures[1]);
    EXPECT_TRUE(next->activeSelf());
}

class UnwatchedAds : public ListInnerTest, public ::testing::WithParamInterface<AdMode> {};

TEST_P(UnwatchedAds, LeaveTheDesignLockedAndTheChooserGoingOn) {
    Started(GetParam());
    const InnerTable table = Table({5, 8});
    list->Init(table);
    ItemClip& locked = *Thumbnails()[3];
    Click(locked);
    // Longer than the half second of a watched ad. By then both modes must have given up and set
    // canChange back to true, or the chooser would ignore the click below.
    Seconds(3.0f);
    EXPECT_TRUE(Shown(locked.lockIcon));
    EXPECT_FALSE(table.inners[5].IsUnlock());
    EXPECT_EQ(UnlockReports(), 0);
    EXPECT_FALSE(next->activeSelf());
    EXPECT_TRUE(list->canChange);
    Click(*Thumbnails()[0]);  // a free one still works
    EXPECT_TRUE(next->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(ListInner, UnwatchedAds, ::testing::Values(AdMode::Close, AdMode::NeverReady));

}  // namespace
}  // namespace bindery::test

namespace bindery::test {
namespace {

// The chooser shows each design small; only the chosen one is decoded whole, and that
// one is what the sheets take.
TEST_F(ListInnerTest, ThumbnailsAreSmallAndTheSheetsTakeTheWholeChosenPage) {
    TempAssets assets;
    std::filesystem::create_directories(assets.root / "Inners");
    ASSERT_TRUE(engine::SavePng(assets.root / "Inners/tall.png", engine::Bitmap(300, 1024)));
    InnerTable table = Table({});
    // All twelve designs point to the same picture, named without its extension.
    for (Inner& inner : table.inners) inner.texture = "Inners/tall";
    list->Init(table);
    ASSERT_FALSE(list->sample.empty());
    ASSERT_TRUE(list->sample[0]);
    EXPECT_EQ(list->sample[0]->Height(), ListInner::ThumbnailSide);
    // The shape is kept: 1024 scaled to 256 is a quarter, and a quarter of 300 is 75.
    EXPECT_EQ(list->sample[0]->Width(), 75);
    Click(*Thumbnails()[0]);
    Seconds(0.5f);
    ASSERT_TRUE(sheetLook->mainTexture);
    // The full size proves that the sheet's texture was loaded anew and is not the small sample.
    EXPECT_EQ(sheetLook->mainTexture->Width(), 300);
    EXPECT_EQ(sheetLook->mainTexture->Height(), 1024);
}

}  // namespace
}  // namespace bindery::test
