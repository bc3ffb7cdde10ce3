// The asset check: the shipped content passes, and every kind of problem it looks
// for across assets is reported with its file and field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "game/levels/AssetCheck.h"
#include "game/levels/Assets.h"
#include "TempAssets.h"

using namespace bindery;

namespace {

bool AnyLineHas(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    for (const auto& line : lines)
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(ValidateAssets, ShippedContentHasNoProblems) {
    const char* source = std::getenv("BINDERY_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "BINDERY_SOURCE_DIR is set by ctest";
    engine::Resources::SetRoot(std::filesystem::path(source) / "content" / "assets");
    auto problems = ValidateAssets();
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

    auto table = Assets::LoadLevelTable();
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->levels.size(), 6u);
    EXPECT_EQ(Assets::LoadColorTable(Assets::ColorTablePath)->allColor.size(), 12u);
    for (const auto& level : table->levels) {
        ASSERT_FALSE(level->states.empty());
        EXPECT_EQ(level->states.back().type, StateType::End) << level->id;
    }
    Assets::Clear();
    engine::Resources::SetRoot({});
}

TEST(ValidateAssets, ReportsEveryProblemAcrossTheAssets) {
    engine::logging::SetStderr(false);
    TempAssets assets;
    assets.Write("Color Table", R"({"allColor": ["#FFFFFF"]})");
    assets.Write("Color Tables/Broken", R"({"allColor": )");
    assets.Write("Decal Table", R"({"allDecal": ["Stickers/heart"]})");
    assets.Write("Inner Table", R"({"inners": [{"id": "level_a"}, {"id": "level_b_slot"}]})");
    assets.Write("Levels/A", R"({"id": "level_a", "states": [{"type": "End"}]})");
    assets.Write("Levels/B", R"({"id": "level_b", "states": [{"type": "Decal", "sprite": ["Stickers/moon"]}]})");
    assets.Write("Levels/Unlisted", R"({"id": "level_c", "states": [{"type": "End"}]})");
    assets.Write("Levels/Bad", R"({"id": "level_d", "states": [{"type": "Dance"}]})");
    assets.Write("Level Table", R"({"levels": ["Levels/A", "Levels/B", "Levels/Bad"]})");

    auto problems = ValidateAssets();
    EXPECT_TRUE(AnyLineHas(problems, "Color Tables/Broken.json", "")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(AnyLineHas(problems, "Levels/Bad.json", "field 'states[0].type'"));
    EXPECT_TRUE(AnyLineHas(problems, "Levels/Unlisted.json", "not listed"));
    EXPECT_TRUE(AnyLineHas(problems, "Levels/B.json", "field 'states[0].sprite[0]'"));
    EXPECT_TRUE(AnyLineHas(problems, "Inner Table.json: field 'inners[0].id'", "Levels/A.json"));
    EXPECT_TRUE(AnyLineHas(problems, "Inner Table.json: field 'inners[1].id'", "Levels/B.json"));
    EXPECT_EQ(problems.size(), 6u) << ::testing::PrintToString(problems);
    engine::logging::SetStderr(true);
}
