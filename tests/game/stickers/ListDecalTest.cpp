// Which stickers the list offers, and what its first activation does.
#include <gtest/gtest.h>

#include "tests/game/stickers/StickerFixture.h"

namespace bindery::test {
namespace {

using Names = std::vector<std::string>;

// "s0", "s1", ... as a table of that many stickers.
Names Table(int count) {
    Names names;
    for (int i = 0; i < count; ++i) names.push_back("s" + std::to_string(i));
    return names;
}

struct OfferCase {
    const char* name;
    Names required;
    Names table;
    Names offered;
};

class OfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferTest, RequiredFirstThenOthersInTableOrder) {
    const OfferCase& c = GetParam();
    EXPECT_EQ(ListDecal::Offer(c.required, c.table), c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OfferTest,
    ::testing::Values(
        // Eight items when the table is large enough: the two required, then six others.
        OfferCase{"TwoRequiredOfTwenty", {"s5", "s2"}, Table(20), {"s5", "s2", "s0", "s1", "s3", "s4", "s6", "s7"}},
        OfferCase{"NineRequiredShowNoOthers", Table(9), Table(20), Table(9)},
        // Fewer than the whole table: a table of five offers four.
        OfferCase{"FiveNoneRequired", {}, Table(5), Table(4)},
        // Never more than the table has besides the required ones.
        OfferCase{"ThreeRequiredOfFour", {"s0", "s1", "s2"}, Table(4), {"s0", "s1", "s2", "s3"}},
        OfferCase{"RequiredOutsideTheTable", {"x"}, Table(3), {"x", "s0", "s1"}},
        OfferCase{"EmptyTable", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class ListDecalTest : public StickerFixture {};

TEST_F(ListDecalTest, FirstActivationOffersTheLevelsStickersFirst) {
    ListDecal::Decals.emplace_back(nullptr);  // left over from an earlier step
    OpenList();

    // Required heart and star, then the other two in table order.
    EXPECT_EQ(ItemSprites(), (Names{"Stickers/heart", "Stickers/star", "Stickers/moon", "Stickers/cat"}));
    EXPECT_TRUE(Placed().empty()) << "the placed list starts empty";
    ASSERT_EQ(Items().size(), 4u);
    ASSERT_TRUE(Items()[0]->image->sprite);
    EXPECT_EQ(Items()[0]->image->sprite->texture->GetPixel32(8, 8), kRed);
    EXPECT_FALSE(list->item->activeSelf()) << "the template stays hidden";
}

TEST_F(ListDecalTest, UnselectPanelShowsExactlyWhileTheListIsActive) {
    OpenList();
    EXPECT_TRUE(unselectPanel->activeSelf());
    list->gameObject().SetActive(false);
    EXPECT_FALSE(unselectPanel->activeSelf());

    // Shown again, the list is not filled a second time.
    list->gameObject().SetActive(true);
    Frames();
    EXPECT_TRUE(unselectPanel->activeSelf());
    EXPECT_EQ(Items().size(), 4u);
}

// Without required stickers, all of the table but one.
TEST_F(ListDecalTest, OutsideALevelPlayOnlyTheTableIsOffered) {
    engine::Destroy(play->gameObject());
    Frames();
    OpenList();
    EXPECT_EQ(ItemSprites(), (Names{"Stickers/moon", "Stickers/heart", "Stickers/cat"}));
}

}  // namespace
}  // namespace bindery::test
