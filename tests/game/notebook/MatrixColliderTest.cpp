// The coverage grid: how Generator lays its cells out, what it reports as cells are hit,
// and a spray-like sweep through the real physics over the notebook's cover.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "NotebookFixture.h"
#include "engine/physics/Physics.h"
#include "game/play/notebook/MathUtils.h"
#include "game/play/notebook/MatrixCollider.h"

using namespace bindery;
using engine::Vector3;

namespace {

class MatrixColliderTest : public test::NotebookFixture {
protected:
    // A 10 x 10 grid, woken, and every report it makes.
    MatrixCollider& Grid() {
        engine::GameObject& go = world.CreateGameObject("Grid");
        go.SetActive(false);
        auto& grid = go.AddComponent<MatrixCollider>();
        grid.size = {10, 10};
        grid.ratio = 0.1f;
        grid.boxSize = {0.1f, 0.1f, 0.05f};
        grid.Generator();
        grid.onChangeValue.AddListener([this](float f) { reports.push_back(f); });
        go.SetActive(true);
        return grid;
    }
    TriggerBox& Cell(MatrixCollider& grid, int index) {
        return *grid.transform().GetChild(index)->gameObject().GetComponent<TriggerBox>();
    }

    std::vector<float> reports;
};

TEST_F(MatrixColliderTest, GeneratorBuildsColumnsOfTriggerCellsOnTheBoxLayer) {
    MatrixCollider& grid = Grid();
    const int boxLayer = engine::Layers::NameToLayer(MatrixCollider::BoxLayer);
    ASSERT_GE(boxLayer, 0);
    ASSERT_EQ(grid.transform().ChildCount(), 100);
    EXPECT_EQ(grid.triggerBoxes.size(), 100u);
    // Column by column: child 1 is the next row of column 0; child 10 starts column 1.
    const std::pair<int, Vector3> cases[] = {
        {0, {-0.5f, -0.5f, 0}}, {1, {-0.5f, -0.4f, 0}}, {10, {-0.4f, -0.5f, 0}}, {99, {0.4f, 0.4f, 0}}};
    for (auto [index, position] : cases) {
        engine::GameObject& cell = grid.transform().GetChild(index)->gameObject();
        EXPECT_EQ(cell.Name(), "Box");
        EXPECT_EQ(cell.layer, boxLayer);
        test::ExpectNear(cell.transform().LocalPosition(), position);
        TriggerBox* box = cell.GetComponent<TriggerBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->matrix.Get(), &grid);
        ASSERT_TRUE(box->box);
        EXPECT_TRUE(box->box->isTrigger);
        EXPECT_EQ(box->box->size, Vector3(0.1f, 0.1f, 0.05f));
    }
}

// One report per new cell, each a hundredth more; a cell hit again changes nothing.
// (Level play's next button on these reports: NotebookInPlayTest.)
TEST_F(MatrixColliderTest, ReportsTheCoveredFractionAfterEveryNewCell) {
    MatrixCollider& grid = Grid();
    const std::pair<int, float> cases[] = {{1, 0.01f}, {2, 0.02f}, {50, 0.5f}, {90, 0.9f}, {91, 0.91f}, {100, 1.0f}};
    int hit = 0;
    for (auto [cells, report] : cases) {
        while (hit < cells) Cell(grid, hit++).Trigger();
        ASSERT_EQ(reports.size(), size_t(cells));
        EXPECT_FLOAT_EQ(reports.back(), report) << cells << " cells";
    }
    Cell(grid, 0).Trigger();
    Cell(grid, 99).Trigger();
    EXPECT_EQ(reports.size(), 100u);
    EXPECT_EQ(grid.totalTriggered, 100);
}

TEST_F(MatrixColliderTest, ACellTriggeredTwiceCountsOnceAndStopsBeingHit) {
    MatrixCollider& grid = Grid();
    TriggerBox& cell = Cell(grid, 42);
    cell.Trigger();
    cell.Trigger();
    EXPECT_EQ(grid.totalTriggered, 1);
    EXPECT_EQ(reports, std::vector<float>{0.01f});
    EXPECT_FALSE(cell.box->Enabled());
    const Vector3 above = cell.transform().Position() + Vector3(0, 0, -1);
    for (const auto& hit : engine::Physics::SphereCastAll(above, 0.01f, Vector3::forward, 2.0f))
        EXPECT_NE(hit.collider.Get(), cell.box.Get());
}

TEST_F(MatrixColliderTest, GeneratorRebuildsFromScratch) {
    MatrixCollider& grid = Grid();
    Cell(grid, 3).Trigger();
    grid.size = {2, 3};
    grid.Generator();
    Frames();  // the old cells go at the end of the frame
    EXPECT_EQ(grid.transform().ChildCount(), 6);
    EXPECT_EQ(grid.triggerBoxes.size(), 6u);
    EXPECT_EQ(grid.totalTriggered, 0);
}

TEST(MathUtilsTest, CalculatorRatioIsWhereAValueLiesBetweenTwoOthers) {
    EXPECT_FLOAT_EQ(MathUtils::CalculatorRatio(5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(MathUtils::CalculatorRatio(1.5f, 1, 3), 0.25f);
    EXPECT_FLOAT_EQ(MathUtils::CalculatorRatio(12, 0, 10), 1.2f);  // not clamped
}

// The notebook's own grid, swept as the spray sweeps it: a sphere cast straight down,
// frame after frame along a line over the cover. Exactly the cells under the line count.
TEST_F(MatrixColliderTest, ASweepAlongALineTriggersExactlyTheCellsUnderIt) {
    MatrixCollider& grid = *Notebook().controller->col;
    ASSERT_EQ(grid.triggerBoxes.size(), 140u);
    const engine::LayerMask cells = engine::LayerMask::GetMask(MatrixCollider::BoxLayer);
    const float radius = 0.03f;
    // Along z = 0.05 (inside row 7, which spans z 0 .. 0.14) from x = -0.3 to 0.3: with
    // the radius that reaches x -0.33 .. 0.33, columns 2 to 7 (x -0.42 .. 0.42).
    for (float x = -0.3f; x <= 0.3001f; x += 0.02f) {
        for (const auto& hit : engine::Physics::SphereCastAll({x, 2.0f, 0.05f}, radius, Vector3::down, 10.0f, cells))
            if (auto* box = hit.collider->GetComponent<TriggerBox>()) box->Trigger();
    }
    std::set<std::pair<int, int>> hitCells;
    for (auto& cell : grid.triggerBoxes) {
        if (cell->box->Enabled()) continue;
        const Vector3 p = cell->transform().LocalPosition() / grid.ratio;
        hitCells.insert({int(std::lround(p.x + 5)), int(std::lround(p.y + 7))});
    }
    const std::set<std::pair<int, int>> expected{{2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}};
    EXPECT_EQ(hitCells, expected);
    EXPECT_EQ(grid.totalTriggered, 6);
    EXPECT_FLOAT_EQ(grid.Covered(), 6.0f / 140.0f);
}

}  // namespace
