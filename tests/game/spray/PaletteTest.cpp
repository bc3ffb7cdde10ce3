// The palette row: buttons made from the template, one selected at a time, pressed
// through the real pointer path.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "game/tools/painting/spray/ItemSpray.h"
#include "game/tools/painting/spray/SprayList.h"
#include "game/tools/painting/spray/SprayPhotos.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

using engine::Color;

// Records its highlight going on and off, with the button it belongs to.
struct HighlightLog : engine::Behaviour<HighlightLog> {
    // One list for all instances, so entries from different buttons stand in the order they
    // happened. It outlives a test and has to be cleared.
    static inline std::vector<std::pair<const ItemSpray*, bool>> entries;

protected:
    // The log sits on the highlight, a child of the button, so the owner is found by searching
    // upwards.
    void OnEnable() override { entries.emplace_back(gameObject().GetComponentInParent<ItemSpray>(), true); }
    void OnDisable() override { entries.emplace_back(gameObject().GetComponentInParent<ItemSpray>(), false); }
};

// Wires a SprayList by hand to a row, a hidden button template, a can and a photo booth. Tests
// call Build, which also lays the row out, and then press buttons by their place in it.
class PaletteTest : public WorldFixture {
protected:
    // Six different colours, so a colour found on the can or the model tells which button or
    // photograph it came from.
    const std::vector<Color> colors{Color(0.97f, 0.78f, 0.82f), Color(0.98f, 0.83f, 0.71f), Color(0.98f, 0.94f, 0.69f),
                                    Color(0.75f, 0.91f, 0.82f), Color(0.74f, 0.87f, 0.96f), Color(0.84f, 0.78f, 0.94f)};

    PaletteTest() {
        SprayPhotos::Clear();  // every test starts as a new run, with no colour photographed yet
        // The selection is static and would otherwise still refer to a button from an earlier
        // test's world.
        ItemSpray::ItemSelected = {};
        HighlightLog::entries.clear();
        spray = &engine::CreateGameObject("Spray Can").AddComponent<Spray>();

        engine::RectTransform& canvas = MakeCanvas();
        engine::RectTransform& row = Box("Buttons", canvas, {540, 200}, {1000, 240});
        row.gameObject().AddComponent<engine::LayoutGroup>().spacing = 20;

        // The template hangs under the canvas and not in the row, so the row's child count is the
        // number of buttons made.
        engine::RectTransform& item = Box("Spray Button", canvas, {0, 0}, {130, 200});
        item.gameObject().SetActive(false);
        item.gameObject().AddComponent<engine::Image>();
        ItemSpray& itemSpray = item.gameObject().AddComponent<ItemSpray>();
        itemSpray.button = &item.gameObject().AddComponent<engine::Button>();
        engine::RectTransform& highlight = FullScreen("Highlight", item);
        // Switched off before the log is added, so building the template records no entry.
        highlight.gameObject().SetActive(false);
        highlight.gameObject().AddComponent<HighlightLog>();
        itemSpray.mask = &highlight.gameObject();
        engine::RectTransform& picture = FullScreen("Picture", item);
        itemSpray.rawImage = &picture.gameObject().AddComponent<engine::RawImage>();
        itemSpray.spray = spray;

        // The booth: a camera rendering into a small target, and the model it tints.
        engine::GameObject& booth = engine::CreateGameObject("Booth");
        engine::Camera& lens = booth.AddComponent<engine::Camera>();
        // The pictures take this size; the tests recognise them by the width of 32.
        lens.targetTexture = std::make_shared<engine::RenderTexture>(32, 48);
        model = &engine::CreateGameObject("Can Model").AddComponent<engine::MeshRenderer>();
        // The booth tints this material for each photograph, so its colour afterwards tells what
        // was photographed last.
        model->SetSharedMaterial(std::make_shared<engine::Material>());
        TakeImage& capture = booth.AddComponent<TakeImage>();
        capture.camera = &lens;
        capture.renderer = model;

        list = &canvas.gameObject().AddComponent<SprayList>();
        list->content = &row;
        list->item = &item.gameObject();
        list->takeImage = &capture;
    }
    // Drops the static selection and the stored pictures, so neither reaches past this test.
    ~PaletteTest() override {
        ItemSpray::ItemSelected = {};
        SprayPhotos::Clear();
    }

    void Build(const std::vector<Color>& palette) {
        list->Init(std::make_shared<const ColorTable>(ColorTable{palette}));
        Frames();  // lays the row out
    }
    void Build() { Build(colors); }
    // The frames between Clear and Build let the old buttons go first; otherwise Button(0) could
    // still find one of them.
    void Rebuild(const std::vector<Color>& palette) {
        list->Clear();
        Frames();
        Build(palette);
    }
    // Takes the place in the row, counted from 0, and checks nothing: the row must hold more than
    // i buttons.
    ItemSpray& Button(int i) const { return *list->content->GetChild(i)->gameObject().GetComponent<ItemSpray>(); }
    bool Highlighted(int i) const { return Button(i).mask->activeSelf(); }
    // Hides the fixture's Press, hence the qualified call, which sends the press through the
    // pointer to that button.
    void Press(int i) { WorldFixture::Press(Button(i)); }

    engine::NullDevice device{1080, 1920};
    Spray* spray = nullptr;
    engine::MeshRenderer* model = nullptr;
    SprayList* list = nullptr;
};

TEST_F(PaletteTest, BuildsOneButtonPerColourWithTheFirstSelectedAndApplied) {
    Build();
    ASSERT_EQ(list->content->ChildCount(), 6);
    EXPECT_EQ(ItemSpray::ItemSelected.Get(), &Button(0));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Button(i).color, colors[size_t(i)]);
        // Exactly one highlight may be on, the first.
        EXPECT_EQ(Highlighted(i), i == 0) << i;
        ASSERT_TRUE(Button(i).GetTexture()) << "each button shows the can pictured in its colour";
        EXPECT_EQ(Button(i).GetTexture()->Width(), 32);
    }
    // The colours are photographed in palette order, so the sixth is the tint left on the model.
    EXPECT_EQ(model->material()->color, colors.back()) << "the booth tinted the can for every picture";
    EXPECT_EQ(spray->sphere.color, colors[0]);
    // Selecting the first button during Build already starts the punch, so the scale is off its
    // rest value here and back at one a quarter of a second later.
    EXPECT_NE(spray->transform().LocalScale(), engine::Vector3::one) << "the can punches";
    Seconds(0.25f);
    ExpectNear(spray->transform().LocalScale(), engine::Vector3::one);
}

TEST_F(PaletteTest, PressingAnotherButtonHidesTheOldHighlightFirstThenSelects) {
    Build();
    // Discards the entry made when Build selected the first button.
    HighlightLog::entries.clear();
    Press(2);
    // Comparing whole lists checks order and number together: button 0 goes off, then button 2
    // goes on, and nothing else happens.
    const std::vector<std::pair<const ItemSpray*, bool>> expected{{&Button(0), false}, {&Button(2), true}};
    EXPECT_EQ(HighlightLog::entries, expected);
    EXPECT_EQ(ItemSpray::ItemSelected.Get(), &Button(2));
    EXPECT_EQ(spray->sphere.color, colors[2]);
}

TEST_F(PaletteTest, PressingTheSelectedButtonReappliesItsColourOnly) {
    Build();
    Press(2);
    // Lets the punch from the first press run out before the can is repainted.
    Seconds(0.5f);
    HighlightLog::entries.clear();
    spray->Init(Color::black);  // the can painted otherwise meanwhile (a stencil, say)
    Seconds(0.5f);

    Press(2);
    // No entries means the highlight was not switched off and on again, which checking its final
    // state alone would miss.
    EXPECT_TRUE(HighlightLog::entries.empty());
    EXPECT_EQ(ItemSpray::ItemSelected.Get(), &Button(2));
    EXPECT_TRUE(Highlighted(2));
    EXPECT_EQ(spray->sphere.color, colors[2]);
}

TEST_F(PaletteTest, RebuildingDropsTheOldSelectionAndSelectsTheNewFirst) {
    Build();
    // Selects a button other than the first, so the selection found after the rebuild cannot be a
    // leftover of this one.
    Press(3);
    list->Clear();
    Frames();
    EXPECT_EQ(list->content->ChildCount(), 0);
    // The reference tests false once its button is destroyed, so nobody has to reset it by hand.
    EXPECT_FALSE(ItemSpray::ItemSelected) << "a destroyed selection counts as none";

    list->Init(std::make_shared<const ColorTable>(ColorTable{{colors[4], colors[5]}}));
    // No frame has passed since Init, so the buttons and the selection must be there as soon as it
    // returns.
    ASSERT_EQ(list->content->ChildCount(), 2);
    EXPECT_EQ(ItemSpray::ItemSelected.Get(), &Button(0));
    EXPECT_EQ(spray->sphere.color, colors[4]);
}

TEST_F(PaletteTest, EachColourIsPhotographedOnceAndItsPictureSharedAfterwards) {
    Build();
    std::vector<std::shared_ptr<engine::Texture>> first;
    // Holding the pointers keeps the pictures alive after their buttons are gone, and comparing
    // them later shows whether the very same picture is used again.
    for (int i = 0; i < 6; ++i) first.push_back(Button(i).GetTexture());
    const Color fresh(0.2f, 0.4f, 0.6f);
    // Black is in neither palette, so it would remain if nothing were photographed.
    model->material()->color = Color::black;  // whatever the booth photographs next shows here

    // Shown again, as the next stencil's or level's palette shows it: no photograph of a
    // colour pictured before, one of the colour that is new.
    Rebuild({colors[2], fresh, colors[0]});
    ASSERT_EQ(list->content->ChildCount(), 3);
    // The new row is colours 2, fresh, 0, so its first button must show the picture once made for
    // button 2, and its last the one made for button 0.
    EXPECT_EQ(Button(0).GetTexture(), first[2]);
    EXPECT_EQ(Button(2).GetTexture(), first[0]);
    ASSERT_TRUE(Button(1).GetTexture());
    // A picture goes with its colour and not with its place in the row: the new button 1 must not
    // get the old button 1's.
    EXPECT_NE(Button(1).GetTexture(), first[1]);
    // Had the third colour been photographed again, the model would have ended up in that colour
    // instead of the fresh one.
    EXPECT_EQ(model->material()->color, fresh) << "the booth photographed the new colour only";

    // A booth of another size takes its own pictures: a shared one would not fit it.
    list->takeImage->camera->targetTexture = std::make_shared<engine::RenderTexture>(64, 96);
    Rebuild({colors[2]});
    ASSERT_TRUE(Button(0).GetTexture());
    // The same colour now comes 64 wide, so a stored picture is reused only when its size fits the
    // booth as well.
    EXPECT_EQ(Button(0).GetTexture()->Width(), 64);
    EXPECT_EQ(first[2]->Width(), 32) << "the first picture of the colour is as it was";
}

TEST_F(PaletteTest, WithoutTheBoothButtonsComeWithoutPictures) {
    // An empty reference stands for a palette without a booth; it is cleared before Build, as the
    // pictures are asked for while the buttons are made.
    list->takeImage = {};
    Build();
    ASSERT_EQ(list->content->ChildCount(), 6);
    EXPECT_FALSE(Button(0).GetTexture());
    Press(1);
    // Selecting does not depend on having a picture.
    EXPECT_EQ(ItemSpray::ItemSelected.Get(), &Button(1));
}

}  // namespace
}  // namespace bindery::test
