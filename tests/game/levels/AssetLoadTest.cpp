// Loading levels and tables from JSON: what a good asset reads as, and how every kind
// of bad data gives one line naming the file and the field while the rest loads.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/levels/Assets.h"
#include "TempAssets.h"

using namespace bindery;

namespace {

// Writes small JSON assets into a temporary folder, loads them through Assets, and checks both
// what comes back and what is logged. The fixture puts down one palette and one good level that
// uses it, so a test adds just the files it wants to go wrong. Broken levels sit in a table of
// cases that one test loads in turn beside the good level, emptying the caches between cases.
// Where log lines are counted, the capture is opened after the files are written and before the
// loads, so the count covers the loads alone.
const char* const kPalette = R"({"allColor": ["#F7C6D0", {"r": 0.5, "g": 1, "b": 0}]})";
// The step type "paint" and the price "ADS" differ in case from the enumerator names, so this
// level also covers names read without regard to case. isSpecial is left out and must read back as
// false.
const char* const kGood = R"({
  "id": "level_good",
  "states": [
    {"type": "paint", "colorTable": "Color Tables/P", "color": "#F7C6D0"},
    {"type": "Decal", "sprite": ["Stickers/heart"]},
    {"type": "Stencil", "stencilPath": "Stencil/Star", "replacePaint": true},
    {"type": "Clip", "texturePath": ["Clips/a", "Clips/b"]},
    {"type": "End"}
  ],
  "levelPreview": "Previews/good", "priceType": "ADS", "isLegend": true
})";

class AssetLoadTest : public ::testing::Test {
protected:
    // The TempAssets member is built before this body runs, so the folder exists and is already
    // the resource root when the two files are written.
    AssetLoadTest() {
        engine::logging::SetStderr(false);
        assets.Write("Color Tables/P", kPalette);
        assets.Write("Levels/Good", kGood);
    }
    ~AssetLoadTest() override { engine::logging::SetStderr(true); }
    TempAssets assets;
};

struct BadLevel {
    const char* name;
    const char* json;   // written as Levels/Bad
    const char* field;  // what the one line names besides the file
};

// Each text carries a single fault, because the test demands exactly one log line per case. "paint
// without colour", for example, names the palette the fixture writes, so states[0].color is all
// that is left to report. The malformed case has no field to name and looks for the file name
// instead. The last case is sound by itself and fails only beside Levels/Good, whose id it
// repeats, so its line names the table entry levels[1].
const BadLevel kBadLevels[] = {
    {"malformed", R"({"id": "bad", "states": [)", "Levels/Bad.json"},
    {"not an object", R"(["bad"])", "expected an object"},
    {"wrong type", R"({"id": 5, "states": [{"type": "End"}]})", "field 'id'"},
    {"unknown step type", R"({"id": "bad", "states": [{"type": "Spray"}]})", "field 'states[0].type'"},
    {"step not an object", R"({"id": "bad", "states": ["End"]})", "field 'states[0]'"},
    {"misspelt field", R"({"id": "bad", "states": [{"type": "End", "colour": "#FFFFFF"}]})",
     "field 'states[0].colour'"},
    {"paint without palette", R"({"id": "bad", "states": [{"type": "Paint", "color": "#FFFFFF"}]})",
     "field 'states[0].colorTable'"},
    {"paint without colour", R"({"id": "bad", "states": [{"type": "Paint", "colorTable": "Color Tables/P"}]})",
     "field 'states[0].color'"},
    {"bad colour", R"({"id": "bad", "states": [{"type": "Paint", "colorTable": "Color Tables/P", "color": "pink"}]})",
     "field 'states[0].color'"},
    {"decal without sprites", R"({"id": "bad", "states": [{"type": "Decal"}]})", "field 'states[0].sprite'"},
    {"decal with no sprite", R"({"id": "bad", "states": [{"type": "Decal", "sprite": []}]})",
     "field 'states[0].sprite'"},
    {"stencil without path", R"({"id": "bad", "states": [{"type": "Stencil"}]})", "field 'states[0].stencilPath'"},
    {"stencil outside Stencil/", R"({"id": "bad", "states": [{"type": "Stencil", "stencilPath": "Star"}]})",
     "field 'states[0].stencilPath'"},
    {"clip without pictures", R"({"id": "bad", "states": [{"type": "Clip"}]})", "field 'states[0].texturePath'"},
    {"id not plain", R"({"id": "../bad", "states": [{"type": "End"}]})", "field 'id'"},
    {"id with a space", R"({"id": "level 01", "states": [{"type": "End"}]})", "field 'id'"},
    {"id is a fixed key", R"({"id": "level_index", "states": [{"type": "End"}]})", "field 'id'"},
    {"no steps", R"({"id": "bad", "states": []})", "field 'states'"},
    {"steps missing", R"({"id": "bad"})", "field 'states'"},
    {"bad price", R"({"id": "bad", "states": [{"type": "End"}], "priceType": "Gems"})", "field 'priceType'"},
    {"same id as another level", R"({"id": "level_good", "states": [{"type": "End"}]})", "field 'levels[1]'"},
};

}  // namespace

TEST_F(AssetLoadTest, GoodLevelReadsEveryField) {
    auto level = Assets::LoadLevel("Levels/Good");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, "level_good");
    EXPECT_EQ(level->n(), "Good");
    ASSERT_EQ(level->states.size(), 5u);
    const auto& paint = level->states[0];
    EXPECT_EQ(paint.type, StateType::Paint);
    EXPECT_EQ(paint.colorTable, Assets::LoadColorTable("Color Tables/P"));  // one shared palette
    // The text gives no alpha, and the colour must come out opaque (0xFF).
    EXPECT_EQ(paint.GetColor(), engine::Color::FromRGBA8({0xF7, 0xC6, 0xD0, 0xFF}));
    // Both ways of writing a colour count: the hex string and the object with r, g and b.
    EXPECT_EQ(paint.AllColor().size(), 2u);
    EXPECT_EQ(level->states[1].sprite, std::vector<std::string>{"Stickers/heart"});
    EXPECT_EQ(level->states[2].stencilPath, "Stencil/Star");
    EXPECT_TRUE(level->states[2].replacePaint);
    EXPECT_EQ(level->states[3].texturePath.size(), 2u);
    EXPECT_EQ(level->priceType, PriceType::Ads);
    EXPECT_TRUE(level->isLegend);
    EXPECT_FALSE(level->isSpecial);
    EXPECT_EQ(level->levelPreview, "Previews/good");
    EXPECT_EQ(Assets::LoadLevel("Levels/Good"), level);  // read once, shared
}

TEST_F(AssetLoadTest, EachBadLevelIsOneLineAndIsLeftOutOfTheTable) {
    for (const BadLevel& bad : kBadLevels) {
        SCOPED_TRACE(bad.name);
        // Without this the next case would get what the last one left behind: Levels/Bad keeps its
        // path while its text changes, and a path that has failed is not reported a second time.
        Assets::Clear();
        assets.Write("Levels/Bad", bad.json);
        assets.Write("Level Table", R"({"levels": ["Levels/Good", "Levels/Bad"]})");
        // A new capture in each round, so the count of lines belongs to this case only.
        engine::LogCapture log;
        auto table = Assets::LoadLevelTable();
        ASSERT_NE(table, nullptr);
        // An ASSERT because the next line indexes the list. When it fails it leaves the whole
        // test, so the cases after it do not run.
        ASSERT_EQ(table->levels.size(), 1u);
        EXPECT_EQ(table->levels[0]->id, "level_good");
        ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
        const std::string line = log.Lines()[0];
        EXPECT_NE(line.find("Levels/Bad.json"), std::string::npos) << line;
        EXPECT_NE(line.find(bad.field), std::string::npos) << line;
    }
}

TEST_F(AssetLoadTest, BadAssetIsReportedOncePerRun) {
    // The missing steps are the one fault. Both loads give null, but the second adds no line.
    assets.Write("Levels/Bad", R"({"id": "bad"})");
    engine::LogCapture log;
    EXPECT_EQ(Assets::LoadLevel("Levels/Bad"), nullptr);
    EXPECT_EQ(Assets::LoadLevel("Levels/Bad"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AssetLoadTest, TablesKeepTheirGoodEntries) {
    assets.Write("Color Tables/Q", R"({"allColor": ["#FFFFFF", "nope", "#000000"]})");
    // Entry 0 has no type and becomes Free, entry 1 has a space in its id, entry 2 repeats the id
    // of entry 0, and entry 3 is kept although it has no texture. Entries 0 and 3 remain, so
    // Inner_2 ends up at index 1.
    assets.Write("Inner Table", R"({"inners": [
        {"id": "Inner_0", "texture": "Inners/a"},
        {"id": "Inner 1", "texture": "Inners/b"},
        {"id": "Inner_0", "texture": "Inners/c"},
        {"id": "Inner_2", "type": "ads"}]})");
    // The second entry repeats the first and is reported as levels[1]; the third names a file that
    // does not exist. One level remains.
    assets.Write("Level Table", R"({"levels": ["Levels/Good", "Levels/Good", "Levels/Nowhere"]})");
    engine::LogCapture log;
    auto palette = Assets::LoadColorTable("Color Tables/Q");
    auto inners = Assets::LoadInnerTable(Assets::InnerTablePath);
    auto table = Assets::LoadLevelTable();
    ASSERT_TRUE(palette && inners && table);
    EXPECT_EQ(palette->allColor, (std::vector<engine::Color>{engine::Color::white, engine::Color::black}));
    ASSERT_EQ(inners->inners.size(), 2u);
    EXPECT_EQ(inners->inners[0].type, PriceType::Free);
    EXPECT_EQ(inners->inners[1].id, "Inner_2");
    EXPECT_EQ(inners->inners[1].type, PriceType::Ads);
    EXPECT_EQ(table->levels.size(), 1u);
    EXPECT_TRUE(log.Contains("Color Tables/Q.json: field 'allColor[1]'"));
    EXPECT_TRUE(log.Contains("Inner Table.json: field 'inners[1].id'"));
    // The index is the position in the JSON, not in the list of kept entries: this is inners[2]
    // although only one entry was kept before it.
    EXPECT_TRUE(log.Contains("Inner Table.json: field 'inners[2].id'"));
    EXPECT_TRUE(log.Contains("Level Table.json: field 'levels[1]'"));
    EXPECT_TRUE(log.Contains("Levels/Nowhere"));
    // One line from the palette, two from the inner table and two from the level table.
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST_F(AssetLoadTest, MissingTableReadsAsNothing) {
    // The fixture writes no "Level Table", so the load gives null rather than an empty table, with
    // one line about it.
    engine::LogCapture log;
    EXPECT_EQ(Assets::LoadLevelTable(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}
