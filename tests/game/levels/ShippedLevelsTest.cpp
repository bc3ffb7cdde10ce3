// The shipped level table as a whole game: every level is playable as authored, every
// picture, palette and stencil design it names exists, and the table has the range a
// player should meet (every step type, prices, special and legend levels, palettes).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "content/prefabs/Stencils.h"
#include "engine/core/World.h"
#include "game/levels/AssetCheck.h"
#include "game/levels/Assets.h"
#include "game/play/Templates.h"
#include "tests/game/levels/ShippedAssets.h"

namespace bindery::test {
namespace {

// Loads the game's own content and holds it against what really exists. One test walks each level
// step by step, looking for pictures on disk, stencil designs among the registered templates and
// paint colours on their palettes. The other gathers totals over the whole table and compares them
// with minimums, so content may grow without a change here. Both rely on the fixture having
// pointed the resource store at the content tree, and the first also needs the stencil templates
// registered.
class ShippedLevels : public ::testing::Test {
protected:
    ShippedLevels() {
        Templates::Clear();
        content::RegisterStencilTemplates();
    }
    // This body runs before the members are destroyed, so the templates are cleared while the
    // world they are built in still exists.
    ~ShippedLevels() override { Templates::Clear(); }

    // A picture of the content tree, by resource path.
    static bool PictureExists(const std::string& path) {
        return std::filesystem::is_regular_file(ShippedAssets::Root() / (path + ".png"));
    }

    engine::World world;  // where the stencil templates are built
    ShippedAssets assets;
};

TEST_F(ShippedLevels, EveryLevelIsValidAndEveryAssetItNamesExists) {
    // The check is given Templates::Has to look up stencil designs, so it depends on the
    // registration done in the constructor.
    EXPECT_TRUE(ValidateAssets(Templates::Has).empty());
    auto table = Assets::LoadLevelTable();
    ASSERT_NE(table, nullptr);
    for (const auto& level : table->levels) {
        ASSERT_NE(level, nullptr);
        SCOPED_TRACE(level->n());
        // Must stop the test when it fails, because back() on an empty list is undefined.
        ASSERT_FALSE(level->states.empty());
        EXPECT_EQ(level->states.back().type, StateType::End) << "the binding choice ends every level";
        // Unlike the preview below, the mask has no check for being empty: a level without one
        // looks for a picture named just ".png" and fails.
        EXPECT_TRUE(PictureExists(level->levelMask)) << level->levelMask;
        if (!level->levelPreview.empty()) {
            EXPECT_TRUE(PictureExists(level->levelPreview)) << level->levelPreview;
        }
        int clips = 0, stencils = 0;
        for (const Level::State& step : level->states) {
            switch (step.type) {
                case StateType::Paint:
                    // An ASSERT, since the palette is dereferenced right after it.
                    ASSERT_NE(step.colorTable, nullptr);
                    // The colours are compared for equality, so a near match on the palette does
                    // not count.
                    EXPECT_NE(std::find(step.colorTable->allColor.begin(), step.colorTable->allColor.end(), step.color),
                              step.colorTable->allColor.end())
                        << "the colour asked for is on the palette offered";
                    break;
                case StateType::Decal:
                    EXPECT_FALSE(step.sprite.empty());
                    for (const std::string& sticker : step.sprite) EXPECT_TRUE(PictureExists(sticker)) << sticker;
                    break;
                case StateType::Stencil:
                    ++stencils;
                    // Load goes further than the lookup above: the design has to be built, not
                    // just be registered.
                    EXPECT_TRUE(Templates::Load(step.stencilPath)) << step.stencilPath;
                    break;
                case StateType::Clip:
                    ++clips;
                    EXPECT_GE(step.texturePath.size(), 2u) << "a choice to make";
                    for (const std::string& picture : step.texturePath) EXPECT_TRUE(PictureExists(picture)) << picture;
                    break;
                // The other step types have no asset checked here.
                default:
                    break;
            }
        }
        EXPECT_LE(clips, 1) << "level play loads the pictures of the first clip step only";
        EXPECT_LE(stencils, 1) << "and the design of the first stencil step only";
    }
}

TEST_F(ShippedLevels, TheTableIsAWholeGame) {
    auto table = Assets::LoadLevelTable();
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->levels.size(), 30u);
    std::set<StateType> types;
    std::map<PriceType, int> prices;
    // Palettes are counted by address. Loading the same path gives one shared object, so levels
    // that use the same palette add one entry between them.
    std::set<const ColorTable*> palettes;
    int special = 0, legend = 0;
    for (const auto& level : table->levels) {
        for (const Level::State& step : level->states) {
            types.insert(step.type);
            if (step.colorTable) palettes.insert(step.colorTable.get());
        }
        // A price seen for the first time starts from 0.
        ++prices[level->priceType];
        // The flag adds 1 when true and 0 when false.
        special += level->isSpecial;
        legend += level->isLegend;
    }
    // The bindings (Punch, Needle) are the end popup's choices, not steps of their own.
    for (StateType type : {StateType::Paint, StateType::Dry, StateType::Decal, StateType::Stencil, StateType::End,
                           StateType::Clip})
        EXPECT_TRUE(types.count(type)) << EnumName(type);
    // A price that no level uses reads as 0 here, so the check fails plainly instead of throwing.
    EXPECT_GE(prices[PriceType::Ads], 3);
    EXPECT_GE(prices[PriceType::Coin], 2);
    EXPECT_GE(special, 3);
    EXPECT_GE(legend, 2);
    EXPECT_GE(palettes.size(), 5u);
}

}  // namespace
}  // namespace bindery::test
