// The notebook: its exact coverage measure, its cover picture, its poses over time, its
// cover layers and its coverage bar.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "NotebookFixture.h"
#include "engine/core/Bitmap.h"
#include "engine/paint/PaintSphere.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/play/notebook/NoteBookController.h"

using namespace bindery;
using engine::Color32;
using engine::Quaternion;
using engine::Vector3;
using test::InOutQuad;
using test::OutQuad;
using test::SameRotation;

namespace {

const Color32 kRed{255, 0, 0, 255};
const Color32 kWhite{255, 255, 255, 255};

class NoteBookControllerTest : public test::NotebookFixture {
protected:
    NoteBookControllerTest() : parts(Notebook()), book(*parts.controller) {}

    engine::PaintableTexture& Cover() { return *book.counter; }

    // The cover's painted layer becomes white with its first `count` texels (bottom row
    // first) red.
    void PaintTexels(int count) {
        const int size = NoteBookController::PaintSize;
        auto picture = std::make_shared<engine::Bitmap>(size, size);
        for (int i = 0; i < size * size; ++i) {
            const int x = i % size, row = size - 1 - i / size;  // the bitmap's top row first
            const Color32 c = i < count ? kRed : kWhite;
            std::uint8_t* p = &picture->pixels[(size_t(row) * size + size_t(x)) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
        Cover().SetBaseTexture(picture);
    }

    // GetResult's answer, and the frame it came on.
    struct Result {
        std::optional<float> value;
        int frame = -1;
    };
    std::shared_ptr<Result> Measure() {
        auto result = std::make_shared<Result>();
        book.GetResult([result](float coverage) {
            EXPECT_FALSE(result->value) << "called twice";
            result->value = coverage;
            result->frame = engine::Time::frameCount;
        });
        return result;
    }

    content::NotebookParts parts;
    NoteBookController& book;
};

// The share of the cover's top face in the required colour, one second later: what the
// player sees, measured against the face's own size. The sphere reaches the edges and
// the underside too, so the whole texture in the colour still measures exactly 1.
TEST_F(NoteBookControllerTest, GetResultIsTheShareOfTheTopFaceInTheRequiredColourOneSecondLater) {
    book.Init(engine::Color::red);
    const int all = NoteBookController::PaintSize * NoteBookController::PaintSize;
    const std::pair<int, float> cases[] = {{0, 0.0f}, {all, 1.0f}};
    for (auto [texels, coverage] : cases) {
        PaintTexels(texels);
        const int start = engine::Time::frameCount;
        auto result = Measure();
        EXPECT_TRUE(book.IsCounting());
        Frames(63);
        EXPECT_FALSE(result->value) << "before 1 s";
        Frames(1);
        ASSERT_TRUE(result->value) << texels << " texels";
        EXPECT_EQ(result->frame, start + 64);
        EXPECT_FLOAT_EQ(*result->value, coverage) << texels << " texels";
        EXPECT_FALSE(book.IsCounting());
    }
    // The top face is a small part of the unwrapped texture: counting the whole texture
    // would read a full cover as several times covered.
    EXPECT_GT(book.TopFaceTexels(), all / 50);
    EXPECT_LT(book.TopFaceTexels(), all / 4);
}

// A sprayed cover, sphere by sphere as the can paints it: covering the top face edge to
// edge measures about 1, and a round patch its share of the face's area.
TEST_F(NoteBookControllerTest, ASprayedCoverMeasuresWhatIsSeenOfItsTopFace) {
    book.Init(engine::Color::red);
    engine::PaintSphere sphere;
    sphere.color = engine::Color::red;
    sphere.radius = 0.3f;
    sphere.Paint(Cover(), {0.1f, 0.09f, -0.2f}, Quaternion::identity, false);
    sphere.Paint(Cover(), {-0.3f, 0.09f, 0.5f}, Quaternion::identity, true);  // a preview is not paint
    auto patch = Measure();
    Seconds(1);
    const float faceArea = 1.4f * 2.0f;
    EXPECT_NEAR(*patch->value, 3.14159f * 0.3f * 0.3f / faceArea, 0.01f);

    sphere.radius = 0.12f;  // the can's: rows of stamps 0.2 apart, as the bot's zig-zags
    for (float z = -1.0f; z <= 1.0f; z += 0.1f)
        for (float x = -0.7f; x <= 0.7f; x += 0.05f) sphere.Paint(Cover(), {x, 0.09f, z}, Quaternion::identity, false);
    auto full = Measure();
    Seconds(1);
    EXPECT_GE(*full->value, 0.97f);
    EXPECT_LE(*full->value, 1.0f);
}

TEST_F(NoteBookControllerTest, ANotebookDestroyedDuringTheMeasurementNeverCallsBack) {
    auto result = Measure();
    Frames(10);
    engine::Destroy(book.gameObject());
    Seconds(2);
    EXPECT_FALSE(result->value);
}

// 1024² read into 256² by nearest texel: picture pixel x takes source texel 4x.
TEST_F(NoteBookControllerTest, GetImageIsTheCoverAt256ByNearestTexel) {
    // Red where the source rows are below 512 and columns below 512 (bottom left).
    const int size = NoteBookController::PaintSize;
    auto picture = std::make_shared<engine::Bitmap>(size, size);
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            const bool red = x < 512 && row >= 512;  // the bitmap counts rows from the top
            std::uint8_t* p = &picture->pixels[(size_t(row) * size + size_t(x)) * 4];
            p[0] = 255, p[1] = red ? 0 : 255, p[2] = red ? 0 : 255, p[3] = 128;
        }
    Cover().SetBaseTexture(picture);

    std::shared_ptr<engine::Texture> image = book.GetImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 256);
    EXPECT_EQ(image->Height(), 256);
    EXPECT_EQ(image->Format(), engine::TextureFormat::RGB24);
    const std::pair<std::pair<int, int>, Color32> cases[] = {
        {{0, 0}, kRed}, {{127, 127}, kRed}, {{128, 127}, kWhite}, {{127, 128}, kWhite}, {{255, 255}, kWhite}};
    for (auto [at, color] : cases) EXPECT_EQ(image->GetPixel32(at.first, at.second), color) << at.first << ", " << at.second;
}

// The read spans PaintSize² from (0, 0) whatever the cover's size: a smaller cover
// leaves the rest black, a larger one is cut to that corner.
TEST_F(NoteBookControllerTest, GetImageOfACoverOfAnotherSizeReadsItsPaintSizedCorner) {
    const Color32 kBlack{0, 0, 0, 255};
    for (const int size : {512, 2048}) {
        // Red in the columns below PaintSize, white beyond.
        auto picture = std::make_shared<engine::Bitmap>(size, size);
        for (int row = 0; row < size; ++row)
            for (int x = 0; x < size; ++x) {
                const bool red = x < NoteBookController::PaintSize;
                std::uint8_t* p = &picture->pixels[(size_t(row) * size + size_t(x)) * 4];
                p[0] = 255, p[1] = red ? 0 : 255, p[2] = red ? 0 : 255, p[3] = 255;
            }
        Cover().width = Cover().height = size;
        Cover().SetBaseTexture(picture);

        std::shared_ptr<engine::Texture> image = book.GetImage();
        ASSERT_EQ(image->Width(), 256);
        for (int y = 0; y < 256; y += 17)
            for (int x = 0; x < 256; x += 17) {
                const bool inside = 4 * x < size && 4 * y < size;
                EXPECT_EQ(image->GetPixel32(x, y), inside ? kRed : kBlack) << size << ": " << x << ", " << y;
            }
    }
}

TEST_F(NoteBookControllerTest, ActiveShowsEitherCoverLayer) {
    const std::pair<bool, bool> cases[] = {{false, true}, {true, false}, {true, true}, {false, false}};
    for (auto [paint, notPaint] : cases) {
        book.Active(paint, notPaint);
        EXPECT_EQ(book.paint->activeSelf(), paint);
        EXPECT_EQ(book.notPaint->activeSelf(), notPaint);
    }
}

TEST_F(NoteBookControllerTest, TheCoverageBarFollowsTheGrid) {
    // The bar is the scene's: a notebook made with one subscribes when it wakes.
    content::NotebookParts second = content::BuildNotebook(world.ActiveScene());
    engine::RectTransform& bar = engine::CreateUIObject("Fill");
    second.controller->fill = &bar.gameObject().AddComponent<engine::Image>();
    second.controller->gameObject().SetActive(true);
    MatrixCollider& grid = *second.controller->col;
    for (int i = 0; i < 35; ++i) grid.triggerBoxes[size_t(i)]->Trigger();
    EXPECT_FLOAT_EQ(second.controller->fill->fillAmount, 0.25f);
    EXPECT_EQ(&second.controller->CoverChanged(), &grid.onChangeValue);
}

// --- poses -----------------------------------------------------------------------

struct PoseCase {
    float seconds;
    Vector3 position;  // relative to where the entry starts
    Vector3 euler;
};

// Lift while flipping to (-90, 0, 0), a full turn about the vertical, then down and flat.
TEST_F(NoteBookControllerTest, TheEntryFlipsSpinsAndSettlesInOneAndAHalfSeconds) {
    LevelManager::SetTotalPlay(4);  // not a play that opens with the cut
    const Vector3 start{0.3f, 0.0f, -0.2f};
    book.transform().SetPosition(start);
    int done = 0, doneFrame = -1;
    book.InitState([&] { ++done, doneFrame = engine::Time::frameCount; });
    const int begin = engine::Time::frameCount;
    const PoseCase cases[] = {
        {0.25f, {0, 2 * InOutQuad(0.5f), 0}, {-90 * InOutQuad(0.5f), 0, 0}},
        {0.5f, {0, 2, 0}, {-90, 0, 0}},
        {0.625f, {0, 2, 0}, {-90, 360 * InOutQuad(0.25f), 0}},
        {0.75f, {0, 2, 0}, {-90, 180, 0}},
        {1.0f, {0, 2, 0}, {-90, 0, 0}},
        {1.25f, {0, 1, 0}, {-45, 0, 0}},
    };
    for (const PoseCase& c : cases) {
        Frames(int(std::lround(c.seconds / kFrame)) - (engine::Time::frameCount - begin));
        test::ExpectNear(book.transform().Position() - start, c.position);
        EXPECT_TRUE(SameRotation(book.transform().Rotation(), Quaternion::Euler(c.euler))) << c.seconds << " s";
    }
    Frames(96 - (engine::Time::frameCount - begin) - 1);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(doneFrame, begin + 96);
    test::ExpectNear(book.transform().Position(), start);
    EXPECT_TRUE(SameRotation(book.transform().Rotation(), Quaternion::identity));
    Seconds(1);
    EXPECT_EQ(done, 1);
}

// After the paper cutting: in from 5 units to the left with one jump of 3, in 1 s.
TEST_F(NoteBookControllerTest, AfterTheCutTheEntryJumpsInFromTheLeftInOneSecond) {
    LevelManager::SetTotalPlay(3);
    const Vector3 start{0.3f, 0.0f, -0.2f};
    book.transform().SetPosition(start);
    book.gameObject().SetActive(false);
    int done = 0;
    book.InitState([&] { ++done; });
    EXPECT_TRUE(book.gameObject().activeSelf());
    test::ExpectNear(book.transform().Position(), start + Vector3(-5, 0, 0));
    Seconds(0.5f);
    EXPECT_NEAR(book.transform().Position().x, start.x - 5 + 5 * OutQuad(0.5f), 1e-4f);
    EXPECT_GT(book.transform().Position().y, start.y + 2.0f);
    Frames(31);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    test::ExpectNear(book.transform().Position(), start);
}

TEST_F(NoteBookControllerTest, TheSuccessPoseRisesAndTiltsTowardsTheCamera) {
    const Vector3 start{0.0f, 0.0f, 0.4f};
    book.transform().SetPosition(start);
    int done = 0;
    book.ShowSuccess([&] { ++done; });
    Seconds(0.25f);
    test::ExpectNear(book.transform().Position(), Vector3::Lerp(start, {0, 2.77f, 0}, 0.5f));
    EXPECT_TRUE(SameRotation(book.transform().Rotation(), Quaternion::Euler(-35, 0, 0)));
    EXPECT_EQ(done, 0);
    Seconds(0.25f);
    EXPECT_EQ(done, 1);
    test::ExpectNear(book.transform().Position(), {0, 2.77f, 0});
    EXPECT_TRUE(SameRotation(book.transform().Rotation(), Quaternion::Euler(-70, 0, 0)));
}

TEST_F(NoteBookControllerTest, MoveToBindingUsesTheDefaultEase) {
    book.bindPos = {1, 0, 2};
    book.durationToBind = 0.5f;
    book.MoveToBinding();
    Seconds(0.25f);
    test::ExpectNear(book.transform().Position(), Vector3(1, 0, 2) * OutQuad(0.5f));
    Seconds(0.25f);
    test::ExpectNear(book.transform().Position(), {1, 0, 2});
}

}  // namespace
