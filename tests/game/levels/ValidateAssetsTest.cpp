// The asset check: the shipped content passes, and every kind of problem it looks
// for across assets is reported with its file and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "content/prefabs/Stencils.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "game/levels/AssetCheck.h"
#include "game/levels/Assets.h"
#include "TempAssets.h"

using namespace bindery;

namespace {

// Runs the asset check twice over: against the shipped content, which must give no problem lines,
// and against small throwaway folders whose faults are known beforehand. The folder tests write
// JSON and pictures through TempAssets, call ValidateAssets with a predicate that says which
// stencil designs exist, then search the returned lines for a file and field. They also pin the
// number of lines, so a knock-on or spurious report fails as surely as a missing one. This search
// wants both texts in the same line, and an empty second text matches any line.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    for (const auto& line : lines)
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

// The designs the game registers; the content layer answers for them in the game.
bool ShippedDesign(std::string_view path) {
    // The whole path must equal a registered design; a prefix or a different case doesn't count.
    const auto& designs = content::kStencilDesigns;
    return std::find(designs.begin(), designs.end(), path) != designs.end();
}

// Turns every path down, so in the folder tests no stencil path can pass by being a registered
// design.
bool NoDesign(std::string_view) { return false; }

// What a level needs beside its steps, present in the folder.
constexpr const char* kDressed = R"("levelPreview": "Previews/p", "levelMask": "Masks/m", "material": "Materials/Thread")";

// Writes the three paths kDressed names, so the two must change together; otherwise each dressed
// level would add problem lines of its own and upset the exact counts.
void WriteDressing(const TempAssets& assets) {
    assets.WritePicture("Previews/p");
    assets.WritePicture("Masks/m");
    assets.Write("Materials/Thread", R"({"color": "#C9A3E0"})");
}

// A PNG header that claims a picture of width x height and holds no pixels.
std::string HeaderOnlyPng(std::uint32_t width, std::uint32_t height) {
    // The explicit length keeps the embedded zero bytes, where a plain C string would stop at the
    // first. The 16 bytes are the 8-byte signature, the chunk length 13 and the chunk's name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores sizes with the high byte first: 8192 is 0x2000 and goes out as 00 00 20 00.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    // Bit depth 8 and colour type 6 (RGBA), then zeros for compression, filter and interlace. With
    // the two sizes this makes up the 13 bytes announced above.
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

}  // namespace

TEST(ValidateAssets, ShippedContentHasNoProblems) {
    const char* source = std::getenv("BINDERY_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "BINDERY_SOURCE_DIR is set by ctest";
    engine::Resources::SetRoot(std::filesystem::path(source) / "content" / "assets");
    auto problems = ValidateAssets(ShippedDesign);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

    auto table = Assets::LoadLevelTable();
    // Fatal, because the lines below dereference the table.
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->levels.size(), 6u);
    EXPECT_EQ(Assets::LoadColorTable(Assets::ColorTablePath)->allColor.size(), 12u);
    for (const auto& level : table->levels) {
        // Calling back() on an empty list is undefined, so this has to stop the test first.
        ASSERT_FALSE(level->states.empty());
        EXPECT_EQ(level->states.back().type, StateType::End) << level->id;
        EXPECT_FALSE(level->levelPreview.empty()) << level->id;
    }
    Assets::Clear();
    engine::Resources::SetRoot({});
}

TEST(ValidateAssets, ReportsEveryProblemAcrossTheAssets) {
    engine::logging::SetStderr(false);
    TempAssets assets;
    WriteDressing(assets);
    assets.WritePicture("Stickers/heart");
    assets.Write("Color Table", R"({"allColor": ["#FFFFFF"]})");
    // The JSON breaks off after the colon, so it can't be parsed.
    assets.Write("Color Tables/Broken", R"({"allColor": )");
    assets.Write("Decal Table", R"({"allDecal": ["Stickers/heart"]})");
    // The first id equals level A's, while the second only begins with level B's id, and both are
    // expected to be reported. Their texture exists, so the id is the sole fault of each entry.
    assets.Write("Inner Table", R"({"inners": [{"id": "level_a", "texture": "Previews/p"}, {"id": "level_b_slot", "texture": "Previews/p"}]})");
    assets.Write("Levels/A", std::string(R"({"id": "level_a", "states": [{"type": "End"}], )") + kDressed + "}");
    // No Stickers/moon is written. The steps also lack an End, which the total of six leaves no
    // room to report.
    assets.Write("Levels/B", std::string(R"({"id": "level_b", "states": [{"type": "Decal", "sprite": ["Stickers/moon"]}], )") +
                                 kDressed + "}");
    assets.Write("Levels/Unlisted", std::string(R"({"id": "level_c", "states": [{"type": "End"}], )") + kDressed + "}");
    // Has no preview, mask or material either, yet the total allows it one line, for the unknown
    // step type.
    assets.Write("Levels/Bad", R"({"id": "level_d", "states": [{"type": "Dance"}]})");
    assets.Write("Level Table", R"({"levels": ["Levels/A", "Levels/B", "Levels/Bad"]})");

    auto problems = ValidateAssets(NoDesign);
    EXPECT_TRUE(AnyLineHas(problems, "Color Tables/Broken.json", "")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(AnyLineHas(problems, "Levels/Bad.json", "field 'states[0].type'"));
    EXPECT_TRUE(AnyLineHas(problems, "Levels/Unlisted.json", "not listed"));
    EXPECT_TRUE(AnyLineHas(problems, "Levels/B.json", "field 'states[0].sprite[0]'"));
    EXPECT_TRUE(AnyLineHas(problems, "Inner Table.json: field 'inners[0].id'", "Levels/A.json"));
    EXPECT_TRUE(AnyLineHas(problems, "Inner Table.json: field 'inners[1].id'", "Levels/B.json"));
    // One each for Broken, Bad, Unlisted and B's sprite, plus two for the inner ids.
    EXPECT_EQ(problems.size(), 6u) << ::testing::PrintToString(problems);
    engine::logging::SetStderr(true);
}

// Each kind of resource a level or table names, missing or unfit, is one line naming
// the file and the field, and nothing else is reported.
TEST(ValidateAssets, NamesEachMissingOrUnfitResourceWithItsFileAndField) {
    engine::logging::SetStderr(false);
    struct Case {
        const char* name;
        const char* level;  // the level's fields besides id and states ("" for the dressed level)
        const char* states;
        const char* file;   // "" when the level's own
        const char* field;
    };
    const std::string dressed = kDressed;
    const Case cases[] = {
        {"stencil template", "", R"([{"type": "Stencil", "stencilPath": "Stencil/Nope"}, {"type": "End"}])", "",
         "states[0].stencilPath"},
        {"clip picture", "", R"([{"type": "Clip", "texturePath": ["Clips/none"]}, {"type": "End"}])", "",
         "states[0].texturePath[0]"},
        {"preview", R"("levelMask": "Masks/m", "material": "Materials/Thread", "levelPreview": "Previews/none")",
         R"([{"type": "End"}])", "", "levelPreview"},
        {"mask", R"("levelPreview": "Previews/p", "material": "Materials/Thread", "levelMask": "Masks/none")",
         R"([{"type": "End"}])", "", "levelMask"},
        {"material", R"("levelPreview": "Previews/p", "levelMask": "Masks/m", "material": "Materials/None")",
         R"([{"type": "End"}])", "", "material"},
        {"no preview named", R"("levelMask": "Masks/m", "material": "Materials/Thread")", R"([{"type": "End"}])", "",
         "levelPreview"},
        {"inner picture", "", R"([{"type": "End"}])", "Inner Table.json", "inners[0].texture"},
        {"undecodable sticker", "", R"([{"type": "End"}])", "Decal Table.json", "allDecal[0]"},
        {"oversized sticker", "", R"([{"type": "End"}])", "Decal Table.json", "allDecal[0]"},
        {"id too long", "", R"([{"type": "End"}])", "", "id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempAssets assets;
        WriteDressing(assets);
        // A std::string, so that the comparisons below look at the text and not at pointers.
        const std::string kind = c.name;
        // The oversized sticker only claims its size, so no huge picture has to be made. Cases
        // about something else get a real 4 x 4 picture, which keeps the sticker out of their
        // reports.
        assets.WriteBytes("Stickers/heart.png", kind == "undecodable sticker" ? HeaderOnlyPng(8, 8) + "not pixels"
                                                : kind == "oversized sticker" ? HeaderOnlyPng(8192, 8192)
                                                                              : *engine::EncodePng(engine::Bitmap(4, 4)));
        assets.Write("Color Table", R"({"allColor": ["#FFFFFF"]})");
        assets.Write("Decal Table", R"({"allDecal": ["Stickers/heart"]})");
        assets.Write("Inner Table", std::string(R"({"inners": [{"id": "Inner_0", "texture": ")") +
                                        (kind == "inner picture" ? "Inners/none" : "Previews/p") + "\"}]}");
        const std::string id = kind == "id too long" ? std::string(300, 'a') : "level_a";
        // A row with its own fields replaces the dressing entirely, so it must spell out the sound
        // ones too and leave just one at fault.
        const std::string fields = *c.level ? c.level : dressed;
        assets.Write("Levels/A", "{\"id\": \"" + id + "\", \"states\": " + c.states + ", " + fields + "}");
        assets.Write("Level Table", R"({"levels": ["Levels/A"]})");

        auto problems = ValidateAssets(NoDesign);
        const std::string file = *c.file ? c.file : "Levels/A.json";
        EXPECT_TRUE(AnyLineHas(problems, file + ": field '" + c.field + "'", ""))
            << ::testing::PrintToString(problems);
        EXPECT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    }
    engine::logging::SetStderr(true);
}
