// The recycling list keeps a handful of row views for a thousand rows.
#include <gtest/gtest.h>

#include <set>

#include "UiFixture.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectMask.h"

namespace engine::test {
namespace {

struct LevelRow : Behaviour<LevelRow, RowView> {
    int shows = -1;  // the row it was last filled with
};

struct Rows : Behaviour<Rows>, IRecyclingListSource {
    Ref<LevelRow> rowTemplate;
    int count = 1000;
    float size = 500;
    int GetNumberOfRows(RecyclingList&) override { return count; }
    float GetRowSize(RecyclingList&, int) override { return size; }
    RowView& GetRowView(RecyclingList& list, int dataIndex) override {
        auto& row = static_cast<LevelRow&>(list.GetRowView(*rowTemplate));
        row.gameObject().SetName("Cell " + std::to_string(dataIndex));
        row.shows = dataIndex;
        return row;
    }
};

class RecyclingListTest : public UiFixture {
protected:
    // A 1000-tall viewport, y 460..1460.
    RecyclingListTest() {
        RectTransform& canvas = MakeCanvas();
        Image& view = ImageBox("Level List", canvas, {540, 960}, {800, 1000});
        view.gameObject().AddComponent<RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->content = &CreateUIObject("Content", Ref<Transform>(view.rectTransform()));
        RectTransform& cell = CreateUIObject("Cell", Ref<Transform>(&canvas));
        cell.gameObject().AddComponent<Image>();
        LevelRow& row = cell.gameObject().AddComponent<LevelRow>();
        cell.gameObject().SetActive(false);
        source = &canvas.gameObject().AddComponent<Rows>();
        source->rowTemplate = &row;
        list = &view.gameObject().AddComponent<RecyclingList>();
        list->SetDataSource(*source);
    }

    // Views made so far, parked ones included (the template is not one).
    int ViewsMade() const { return static_cast<int>(world.FindObjectsOfType<LevelRow>(true).size()) - 1; }

    void ExpectViewsMatchTheirRows() const {
        for (auto& [index, view] : list->ActiveViews()) {
            ASSERT_TRUE(view);
            auto& row = static_cast<LevelRow&>(*view);
            EXPECT_EQ(row.shows, index);
            EXPECT_EQ(row.DataIndex(), index);
            EXPECT_EQ(row.gameObject().Name(), "Cell " + std::to_string(index));
            auto* rect = static_cast<RectTransform*>(&row.transform());
            // Its top is the row's start below the content's top.
            float contentTop = scroll->content->GetWorldCorners()[1].y;
            EXPECT_NEAR(rect->GetWorldCorners()[1].y, contentTop - list->RowStart(index), 1e-2f);
        }
    }

    ScrollRect* scroll = nullptr;
    Rows* source = nullptr;
    RecyclingList* list = nullptr;
};

TEST_F(RecyclingListTest, ScrollingAThousandRowsReusesAFewViews) {
    list->ReloadData();
    Frame();
    EXPECT_EQ(list->RowCount(), 1000);
    EXPECT_NEAR(scroll->content->Size().y, 500000, 1e-2f);
    // Rows 0..2 reach into the view plus its 200 margin.
    std::set<int> first;
    for (auto& [index, view] : list->ActiveViews()) first.insert(index);
    EXPECT_EQ(first, (std::set<int>{0, 1, 2}));

    std::set<int> seen;
    for (int step = 0; step <= 400; ++step) {
        scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(step) / 400.0f);
        Frame();
        for (auto& [index, view] : list->ActiveViews()) seen.insert(index);
        ASSERT_LE(static_cast<int>(list->ActiveViews().size()), 4);
        ASSERT_LE(ViewsMade(), 5);
    }
    ExpectViewsMatchTheirRows();
    EXPECT_TRUE(seen.count(999));
    // And by a finger: drag back up a little.
    DragPath({540, 700}, {540, 500}, 5);
    Up({540, 500});
    Frame(30);
    EXPECT_LE(ViewsMade(), 5);
    ExpectViewsMatchTheirRows();
}

TEST_F(RecyclingListTest, JumpingToARowPutsItAtTheTopOfTheView) {
    list->ReloadData();
    list->JumpToRow(500);
    Frame();
    ASSERT_TRUE(list->ActiveViews().count(500));
    auto* rect = static_cast<RectTransform*>(&list->ActiveViews().at(500)->transform());
    EXPECT_NEAR(rect->GetWorldCorners()[1].y, 1460, 1e-2f);
    ExpectViewsMatchTheirRows();

    // The last rows cannot reach the top: the list stops at its end.
    list->JumpToRow(999);
    Frame();
    EXPECT_NEAR(list->ScrollPosition(), 500000 - 1000, 1e-2f);
    rect = static_cast<RectTransform*>(&list->ActiveViews().at(999)->transform());
    EXPECT_NEAR(rect->GetWorldCorners()[0].y, 460, 1e-2f);
    EXPECT_LE(ViewsMade(), 5);
}

TEST_F(RecyclingListTest, ReloadingWithFewerRowsParksTheRest) {
    list->ReloadData();
    list->JumpToRow(10);
    Frame();
    source->count = 2;  // 1000 tall with spacing: fits the view
    list->spacing = 40;
    list->ReloadData(1.0f);
    Frame();
    EXPECT_EQ(list->ActiveViews().size(), 2u);
    EXPECT_NEAR(scroll->content->Size().y, 1040, 1e-3f);
    EXPECT_NEAR(list->RowStart(1), 540, 1e-3f);
    EXPECT_NEAR(list->ScrollPosition(), 40, 1e-3f);  // the end of a 40-long scroll range
    EXPECT_EQ(list->ParkedViewCount(), ViewsMade() - 2);
    ExpectViewsMatchTheirRows();
}

}  // namespace
}  // namespace engine::test
