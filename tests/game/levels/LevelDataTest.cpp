// The level data model: progress through the preference store, the step helpers and
// the authoring operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/storage/Png.h"
#include "engine/storage/Prefs.h"
#include "game/levels/InnerTable.h"
#include "game/levels/Level.h"
#include "game/levels/LevelEnums.h"
#include "TempAssets.h"

using namespace bindery;
using engine::Prefs;

namespace {

// Checks level data against the preference store, and then steps, enums and tables by themselves.
// The fixture's tests share a level with a fixed id and compare what its methods say with the raw
// keys built from that id, in both directions. The remaining tests build their own objects in
// memory, and take a TempAssets where pictures or shared tables are read from files. The
// preference store is shared by the whole process, so the fixture closes it before and after each
// test.
class LevelDataTest : public ::testing::Test {
protected:
    LevelDataTest() {
        Prefs::Close();
        level.id = "level_07";
    }
    ~LevelDataTest() override { Prefs::Close(); }
    Level level;
};

}  // namespace

TEST_F(LevelDataTest, FreshInstallationReadsEveryDefault) {
    EXPECT_FALSE(level.IsDone());
    EXPECT_FALSE(level.IsUnlock());
    EXPECT_EQ(level.doneType(), DoneType::None);
    // The default is -1, so a stored slot 0 can be told from no slot at all.
    EXPECT_EQ(level.Slot(), -1);
    EXPECT_TRUE(Prefs::AllKeys().empty());  // reading writes nothing
}

TEST_F(LevelDataTest, ProgressGoesToTheKeysBuiltFromTheId) {
    level.SetIsDone(true);
    level.SetIsUnlock(true);
    level.SetDoneType(DoneType::Punch);
    level.SetSlot(4);
    // The done flag uses the bare id as its key, and the other values add a suffix. These names
    // are the saved format: after a rename, progress stored under the old key would read as the
    // default.
    EXPECT_EQ(Prefs::GetInt("level_07", 0), 1);
    EXPECT_EQ(Prefs::GetInt("level_07_unlock", 0), 1);
    EXPECT_EQ(Prefs::GetString("level_07_done_type", ""), "Punch");
    EXPECT_EQ(Prefs::GetInt("level_07_slot", 0), 4);
    EXPECT_TRUE(level.IsDone());
    EXPECT_EQ(level.doneType(), DoneType::Punch);
    level.SetDoneType(DoneType::Sew);  // each choice overwrites the kind
    EXPECT_EQ(level.doneType(), DoneType::Sew);
}

TEST_F(LevelDataTest, OnlyAStoredOneReadsAsTrue) {
    Inner inner{"Inner_3", "", PriceType::Ads};
    // The stored value is compared with 1, not tested for being non-zero, so 2 and -1 read as
    // false.
    for (int stored : {0, 1, 2, -1}) {
        Prefs::SetInt("level_07", stored);
        Prefs::SetInt("level_07_unlock", stored);
        Prefs::SetInt("Inner_3", stored);
        EXPECT_EQ(level.IsDone(), stored == 1) << stored;
        EXPECT_EQ(level.IsUnlock(), stored == 1) << stored;
        EXPECT_EQ(inner.IsUnlock(), stored == 1) << stored;
    }
}

TEST_F(LevelDataTest, StoredBindingNameIsReadIgnoringCase) {
    // Written straight to the store, because SetDoneType would write the name in its usual case.
    Prefs::SetString("level_07_done_type", "sEW");
    EXPECT_EQ(level.doneType(), DoneType::Sew);
}

TEST(LevelEnums, ParseIgnoresCaseAndRefusesUnknownNames) {
    EXPECT_EQ(ParseEnum<StateType>("stencil"), StateType::Stencil);
    EXPECT_EQ(ParseEnum<StateType>("CLIP"), StateType::Clip);
    EXPECT_EQ(ParseEnum<PriceType>("ads"), PriceType::Ads);
    EXPECT_EQ(ParseEnum<DoneType>("Punch"), DoneType::Punch);
    EXPECT_EQ(ParseEnum<StateType>("Spray"), std::nullopt);
    // Case is ignored but spaces are not trimmed, so a trailing blank makes the name unknown.
    EXPECT_EQ(ParseEnum<StateType>("Paint "), std::nullopt);
    // Pins the numeric value: adding or moving an enumerator ahead of Clip would show up here.
    EXPECT_EQ(static_cast<int>(StateType::Clip), 7);
    EXPECT_EQ(EnumName(StateType::Needle), "Needle");
}

TEST(LevelSteps, TitleAndTypeTests) {
    Level::State state;
    state.type = StateType::Decal;
    EXPECT_EQ(state.Title(), "State: Decal");
    EXPECT_TRUE(state.IsSticker());
    EXPECT_FALSE(state.IsPaint() || state.IsStencil() || state.IsClip());
}

TEST(LevelSteps, HaveStencilFindsTheFirstStencilStep) {
    Level level;
    level.states.resize(4);
    level.states[0].type = StateType::Paint;
    level.states[1].type = StateType::Stencil;
    level.states[1].stencilPath = "Stencil/Star";
    // This second stencil step has no path, so returning it in place of the first would fail the
    // path check below.
    level.states[2].type = StateType::Stencil;
    level.states[3].type = StateType::End;
    ASSERT_NE(level.HaveStencil(), nullptr);
    EXPECT_EQ(level.HaveStencil()->stencilPath, "Stencil/Star");
    // The end of the range is not included, so steps 1 and 2 go, leaving Paint and End.
    level.states.erase(level.states.begin() + 1, level.states.begin() + 3);
    EXPECT_EQ(level.HaveStencil(), nullptr);
}

TEST(LevelSteps, AllColorIsThePaletteOrNothing) {
    Level::State state;
    // A step without a palette gives an empty list, so callers need no null check of their own.
    EXPECT_TRUE(state.AllColor().empty());
    auto palette = std::make_shared<ColorTable>();
    palette->allColor = {engine::Color::red, engine::Color::white};
    state.colorTable = palette;
    EXPECT_EQ(state.AllColor(), palette->allColor);
}

TEST(LevelSteps, ConvertStencilKeepsOnlyThePath) {
    engine::World world;
    engine::GameObject& star = world.CreateGameObject("Star");
    Level::State state;
    state.type = StateType::Stencil;
    state.stencil = &star;
    state.ConvertStencil();
    // The path is the object's name with "Stencil/" in front.
    EXPECT_EQ(state.stencilPath, "Stencil/Star");
    EXPECT_FALSE(state.stencil);
    // With the object reference already cleared, a second call must leave the path as it is.
    state.ConvertStencil();
    EXPECT_EQ(state.stencilPath, "Stencil/Star");
}

TEST(LevelSteps, ClipTexturesComeFromTheResourceStoreAndAreUnloaded) {
    engine::logging::SetStderr(false);
    TempAssets assets;
    // Takes a resource path without extension, which must lie in Clips, the one folder made here.
    // A failed ASSERT inside the lambda leaves the lambda only, not the test.
    auto picture = [&](const std::string& path, int width) {
        std::filesystem::create_directories(assets.root / "Clips");
        ASSERT_TRUE(engine::SavePng(assets.root / (path + ".png"), engine::Bitmap(width, 2)));
    };
    picture("Clips/cat", 4);
    picture("Clips/sun", 8);
    Level::State state;
    state.type = StateType::Clip;
    state.texturePath = {"Clips/cat", "Clips/missing", "Clips/sun"};
    engine::LogCapture log;
    state.InitTexture();
    // A picture that cannot be loaded keeps its place as a null entry, so textures and texturePath
    // stay in step by index.
    ASSERT_EQ(state.textures.size(), 3u);
    ASSERT_TRUE(state.textures[0] && state.textures[2]);
    EXPECT_FALSE(state.textures[1]);
    EXPECT_EQ(state.textures[0]->Width(), 4);
    EXPECT_EQ(state.textures[2]->name, "sun");
    EXPECT_EQ(log.Lines().size(), 1u);  // the missing picture

    state.ReleaseTexture();
    EXPECT_TRUE(state.textures.empty());
    picture("Clips/cat", 16);  // unloaded, so the next load reads the file again
    state.InitTexture();
    // The file went from 4 to 16 pixels wide; a texture still held from the first load would show
    // 4.
    EXPECT_EQ(state.textures[0]->Width(), 16);
    engine::logging::SetStderr(true);
}

TEST(InnerTableInit, AppendsAdsPricedPagesNumberedOnFromTheTable) {
    InnerTable table;
    table.inners = {{"Inner_0", "Inners/a", PriceType::Free}, {"Inner_1", "Inners/b", PriceType::Free}};
    // An empty list of pictures adds no pages.
    table.Init({});
    EXPECT_EQ(table.inners.size(), 2u);
    // Numbering goes on from the size of the table: with two pages present, the three new ones
    // become Inner_2, Inner_3 and Inner_4.
    table.Init({"Inners/x", "Inners/y", "Inners/z"});
    ASSERT_EQ(table.inners.size(), 5u);
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(table.inners[i].id, "Inner_" + std::to_string(i));
        EXPECT_EQ(table.inners[i].type, PriceType::Ads);
    }
    EXPECT_EQ(table.inners[4].texture, "Inners/z");
}

TEST(LevelSteps, MaxAndAllDecalReadTheSharedTables) {
    TempAssets assets;
    std::string colors;
    // Twelve hex colours joined by commas. The last digit wraps at 10, so entries 10 and 11 repeat
    // the first two, and repeats still count.
    for (int i = 0; i < 12; ++i) colors += std::string(i ? "," : "") + "\"#10203" + std::to_string(i % 10) + "\"";
    assets.Write("Color Table", "{\"allColor\": [" + colors + "]}");
    assets.Write("Decal Table", R"({"allDecal": ["Stickers/heart", "Stickers/star"]})");
    Level::State state;
    // The step has no palette of its own, so this comes from the shared "Color Table": 12 colours
    // give 11, the last index.
    EXPECT_EQ(state.Max(), 11);
    EXPECT_TRUE(state.AllDecal("Stickers/star"));
    EXPECT_FALSE(state.AllDecal("Stickers/moon"));
}
