// The notebook as level play uses it in a Paint step: the grid's reports show the next
// button past 90 %, and leaving the step measures the cover exactly and logs it.
#include <gtest/gtest.h>

#include <memory>

#include "NotebookFixture.h"
#include "engine/core/Log.h"
#include "game/play/GameState.h"
#include "game/play/notebook/NoteBookController.h"
#include "game/services/analytics/Analytics.h"

using namespace bindery;

namespace {

class NotebookInPlayTest : public test::NotebookFixture {
protected:
    NotebookInPlayTest() {
        engine::logging::SetStderr(false);
        Analytics::Clear();
        GameState::CanPaint = false;
        parts = content::BuildNotebook(world.ActiveScene());
        book = parts.controller;

        // A 10 x 10 grid in place of the cover's, so that each cell is a hundredth.
        engine::GameObject& gridObject =
            world.CreateGameObject("Grid", engine::Ref<engine::Transform>(book->transform()));
        auto& grid = gridObject.AddComponent<MatrixCollider>();
        grid.size = {10, 10};
        grid.ratio = 0.1f;
        grid.boxSize = {0.1f, 0.1f, 0.1f};
        grid.Generator();
        book->col = &grid;

        level = std::make_shared<Level>();
        level->id = "level_05";
        level->assetName = "Level 5";
        Level::State paint;
        paint.type = StateType::Paint;
        paint.color = engine::Color(0.97f, 0.78f, 0.82f, 1.0f);
        level->states.push_back(paint);
        Level::State end;
        end.type = StateType::End;
        level->states.push_back(end);

        nextButton = &world.CreateGameObject("Next Button");
        nextButton->SetActive(false);
        GameState& gs = world.CreateGameObject("Game State").AddComponent<GameState>();
        gs.level = level;
        gs.noteBook = book;
        gs.nextButton = nextButton;
        for (StateType type : {StateType::Paint, StateType::End}) {
            GameState::State hooks;
            hooks.type = type;
            gs.states.push_back(std::move(hooks));
        }
        gameState = &gs;
        Frames(1);      // GameState starts: the notebook shows and plays its entry
        Seconds(1.5f);  // then the Paint step begins
    }
    ~NotebookInPlayTest() override {
        Analytics::Clear();
        engine::logging::SetStderr(true);
    }

    content::NotebookParts parts;
    NoteBookController* book = nullptr;
    std::shared_ptr<Level> level;
    engine::GameObject* nextButton = nullptr;
    GameState* gameState = nullptr;
};

TEST_F(NotebookInPlayTest, TheNextButtonShowsAtTheNinetyFirstCellNotTheNinetieth) {
    ASSERT_TRUE(book->gameObject().activeSelf());
    MatrixCollider& grid = *book->col;
    ASSERT_EQ(grid.triggerBoxes.size(), 100u);
    const std::pair<int, bool> cases[] = {{1, false}, {50, false}, {90, false}, {91, true}, {100, true}};
    int hit = 0;
    for (auto [cells, shown] : cases) {
        while (hit < cells) grid.triggerBoxes[size_t(hit++)]->Trigger();
        EXPECT_EQ(nextButton->activeSelf(), shown) << cells << " cells";
    }
}

// The whole cover in the level's colour, underside and edges too: coverage 1 (not the
// texture's texel count over a fixed figure), and a Paint score of full marks, no more.
TEST_F(NotebookInPlayTest, LeavingAFullyPaintedStepLogsOneAndScoresFullMarks) {
    EXPECT_EQ(book->color, level->states[0].color);
    const engine::Color32 pink = level->states[0].color.ToRGBA8();
    const int size = NoteBookController::PaintSize, count = size * size;
    auto picture = std::make_shared<engine::Bitmap>(size, size);
    for (size_t i = 0; i < size_t(size) * size; ++i) {
        const engine::Color32 c = i < size_t(count) ? pink : engine::Color32{255, 255, 255, 255};
        std::uint8_t* p = &picture->pixels[i * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
    book->counter->SetBaseTexture(picture);

    engine::LogCapture log;
    gameState->Next();
    Frames(63);
    EXPECT_FALSE(log.Contains("Color Count: "));
    Frames(1);
    EXPECT_EQ(log.Count("Color Count: 1"), 1) << ::testing::PrintToString(log.Lines());
    EXPECT_FLOAT_EQ(gameState->scores[0].amount, 1.0f);
}

}  // namespace
