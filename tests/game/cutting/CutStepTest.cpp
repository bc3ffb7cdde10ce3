// The cut sequence: the stack it forms and the shuffle's timings.
#include <gtest/gtest.h>

#include "tests/game/cutting/CutFixture.h"

namespace bindery::test {
namespace {

// Runs the cut sequence on the bench's sheets without making a cut: one test checks the stack that
// SortPaper forms, the others the page change and end of SortAnimation. Step must come first in a
// test, as it builds the sheets and hands their parent to the sequence.
class CutStepTest : public CutFixture {
protected:
    CutStep& Step(int sheets) {
        Build(1, sheets);
        CutStep& step = world.CreateGameObject("Cut").AddComponent<CutStep>();
        step.paper = stack;
        step.pos = {0, 0.1f, 0};
        step.spaceY = 0.02f;
        return step;
    }
    std::shared_ptr<engine::Texture> Page() const { return std::make_shared<engine::Texture>(engine::Bitmap(4, 4, 4)); }
};

TEST_F(CutStepTest, SortPaperStacksTheSheetsUnderTheTopOnesOutline) {
    CutStep& step = Step(3);
    int zooms = 0;
    step.onZoom.AddListener([&] { ++zooms; });
    // Only the top sheet gets the smaller outline; the others start at 1 x 1, so sharing its mesh
    // proves they took it over.
    stack->GetChild(0)->gameObject().GetComponent<engine::MeshFilter>()->SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::MeshKit::Box({0.8f, 0.01f, 0.8f})));
    step.SortPaper(0.0f);
    Run(0.5f);
    EXPECT_EQ(zooms, 1);
    const auto top = stack->GetChild(0)->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh();
    for (int i = 0; i < 3; ++i) {
        engine::Transform& sheet = *stack->GetChild(i);
        // Child 0 lies highest: with three sheets the offsets are 0.04, 0.02 and 0.
        ExpectNear(sheet.LocalPosition(), step.pos + engine::Vector3(0, 0.02f * float(2 - i), 0));
        ExpectNear(sheet.LocalEulerAngles(), {0, 180, 0}, 1e-3f);
        EXPECT_EQ(sheet.gameObject().GetComponent<engine::MeshFilter>()->sharedMesh(), top);
    }
}

TEST_F(CutStepTest, OneSheetChangesThePageAtAHundredthAndSettlesAtTwentySixHundredths) {
    CutStep& step = Step(1);
    const auto page = Page();
    float changedAt = -1, doneAt = -1, clock = 0;
    step.SortAnimation(page, [&] { changedAt = clock; }, [&] { doneAt = clock; });
    for (int i = 0; i < 40; ++i) {
        // Advanced before the frame runs, so a callback inside it records the frame's end time.
        clock += kFrame;  // the time at the end of the frame being run
        Frames();
    }
    EXPECT_FLOAT_EQ(changedAt, kFrame);  // the first frame past 0.01 s
    EXPECT_EQ(sheetLook->mainTexture, page);
    EXPECT_GE(doneAt, 0.26f);
    EXPECT_LT(doneAt, 0.26f + kFrame);
}

TEST_F(CutStepTest, AShuffleWithNoCallbacksStillChangesThePageAndDisablingClearsIt) {
    CutStep& step = Step(3);
    step.SortAnimation(Page(), {}, {});
    // For three sheets this is 5 * 0.01 + 0.25 = 0.30 s, plus one frame of margin; a single sheet
    // gives the 0.26 s of the test above.
    Run((2 * 3 - 1) * 0.01f + 0.25f + kFrame);
    ASSERT_TRUE(sheetLook->mainTexture);
    ExpectNear(stack->GetChild(0)->LocalPosition(), step.pos + engine::Vector3(0, 0.04f, 0));
    step.gameObject().SetActive(false);
    EXPECT_FALSE(sheetLook->mainTexture);
}

}  // namespace
}  // namespace bindery::test
