// The toothbrush: its flick timeline, one print per shape where its stamp's ray meets
// the cover, the call back at the last flick, and waiting while a touch uses the UI.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PaintingFixture.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "game/tools/painting/Toothbrush.h"
#include "game/tools/painting/ToothbrushFlick.h"

using namespace bindery;
using engine::Color;
using engine::Color32;
using engine::Vector3;

namespace {

// The pivot's angles at rest, a time on the timeline, and the angles expected at that time.
struct FlickCase {
    Vector3 rest;
    float seconds;
    Vector3 euler;
};

// The turns end at 0.25 s with z at 30, at 0.75 s with z at -30, and at 1.25 s back at rest, each
// at an even speed. So at 0.5 s z is half way from 30 to -30, which is 0, and at 1.0 s it is half
// way from -30 to 0, which is -15.
TEST(ToothbrushFlickTest, ThreeTurnsEachTheShortWayRound) {
    const FlickCase cases[] = {
        {{0, -135, 0}, 0.0f, {0, -135, 0}},
        {{0, -135, 0}, 0.125f, {0, -135, 15}},
        {{0, -135, 0}, 0.25f, {0, -135, 30}},
        {{0, -135, 0}, 0.5f, {0, -135, 0}},
        {{0, -135, 0}, 0.75f, {0, -135, -30}},
        {{0, -135, 0}, 1.0f, {0, -135, -15}},
        {{0, -135, 0}, 1.25f, {0, -135, 0}},
        {{0, -135, 0}, 2.0f, {0, -135, 0}},          // held at the end
        {{0, 200, 350}, 0.25f, {0, 225, 390}},       // 200 to -135 is +25; 350 to 30 is +40
        {{0, 200, 350}, 1.0f, {0, 212.5f, 340}},     // half way back: -25 / 2 and +20 / 2
    };
    for (const FlickCase& c : cases) {
        const Vector3 e = ToothbrushFlick(c.rest).EulerAt(c.seconds);
        // DeltaAngle compares directions, so 390 matches 30 and -30 matches 330, whichever form
        // EulerAt returns.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(e.x, c.euler.x), 0, 1e-3f) << c.seconds;
        EXPECT_NEAR(engine::Mathf::DeltaAngle(e.y, c.euler.y), 0, 1e-3f) << c.seconds;
        EXPECT_NEAR(engine::Mathf::DeltaAngle(e.z, c.euler.z), 0, 1e-3f) << c.seconds;
    }
}

class ToothbrushTest : public test::PaintingFixture {
protected:
    static constexpr float kHeight = 0.5f;

    ToothbrushTest() {
        engine::logging::SetStderr(false);  // every move logs a line
        // A fixed seed gives the same random spots in each run.
        engine::Random::InitState(11);
        engine::GameObject& root = world.CreateGameObject("Toothbrush");
        // Built inactive, as Init is expected to switch the brush on.
        root.SetActive(false);
        // The brush starts at the same x to which it leaves at the end.
        root.transform().SetPosition({Toothbrush::LeaveX, kHeight, 0});
        engine::GameObject& pivot = world.CreateGameObject("Pivot", engine::Ref<engine::Transform>(root.transform()));
        pivot.transform().SetLocalEulerAngles({0, -135, 0});
        engine::GameObject& splatter =
            world.CreateGameObject("Splatter", engine::Ref<engine::Transform>(root.transform()));
        auto& look = splatter.AddComponent<engine::MeshRenderer>();
        look.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::UnlitTransparent));
        splatter.SetActive(false);
        engine::GameObject& stampObject =
            world.CreateGameObject("Stamp", engine::Ref<engine::Transform>(root.transform()));
        // The stamp is a child of the brush and moves with it, so its position tells where a print
        // must be.
        auto& stamp = stampObject.AddComponent<TestPaint>();
        stamp.layerMask = engine::LayerMask::Layer(paintLayer);
        stamp.paintDecal.radius = 0.1f;

        brush = &root.AddComponent<Toothbrush>();
        brush->rot = &pivot.transform();
        brush->spriteRenderer = &look;
        brush->testPaint = &stamp;
        // Shapes and colours are filled in the same order, so print number i must leave colors[i]
        // on the cover.
        for (const Color& c : {Color::red, Color::green, Color::blue}) {
            shapes.push_back(engine::Sprite::Create(Solid(c)));
            colors.push_back(c.ToRGBA8());
        }
    }

    ~ToothbrushTest() override { engine::logging::SetStderr(true); }

    // The splatter is shown during a flick and hidden once the shape is printed, which gives the
    // tests a signal to watch.
    bool SplatterShown() const { return brush->spriteRenderer->gameObject().activeSelf(); }

    Toothbrush* brush = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> shapes;
    std::vector<Color32> colors;
};

// Each shape is printed once, in order, where the stamp's ray meets the cover; the brush
// stays at its height between random spots; onComplete comes with the last flick, while
// the brush is still on its way out.
TEST_F(ToothbrushTest, ThreeShapesGiveThreeFlicksAndThreePrintsThenItLeaves) {
    engine::LogCapture log;
    int completed = 0;
    bool activeAtComplete = false;
    float xAtComplete = 0;
    // The callback writes to locals of this test, which outlive the brush's use of them because
    // the test waits for the end here.
    brush->Init(shapes, [&] {
        ++completed;
        activeAtComplete = brush->gameObject().activeSelf();
        xAtComplete = brush->transform().Position().x;
    });
    EXPECT_TRUE(brush->gameObject().activeSelf());
    ASSERT_FALSE(log.Lines().empty());
    // The first spot is the centre. The logged target has y = 0, while the brush itself keeps its
    // height, as the check on at.y shows.
    EXPECT_EQ(log.Lines().front(), "move to pos: (0.00, 0.00, 0.00)");

    int prints = 0;
    bool wasShown = false;
    // The limit of 768 frames ends the loop even if the callback never comes, and the checks after
    // it then fail.
    for (int frame = 0; frame < 64 * 12 && completed == 0; ++frame) {
        Frames();
        const bool shown = SplatterShown();
        // The splatter has just gone from shown to hidden, so one print is finished. Its texel is
        // read at once, because a later print may land on the same spot.
        if (wasShown && !shown) {
            // Stops the test before a fourth print could read past the end of colors.
            ASSERT_LT(prints, 3);
            const Vector3 at = brush->testPaint->transform().Position();
            EXPECT_EQ(PaintedAt(at.x, at.z), colors[size_t(prints)]) << "print " << prints;
            EXPECT_NEAR(at.y, kHeight, 1e-5f);
            EXPECT_LE(std::abs(at.x), Toothbrush::SpotRange + 1e-5f);
            EXPECT_LE(std::abs(at.z), Toothbrush::SpotRange + 1e-5f);
            ++prints;
            // Holds after the third print too: the callback comes in a later frame than the one
            // that hides the last splatter.
            EXPECT_EQ(completed, 0);
        }
        wasShown = shown;
    }
    EXPECT_EQ(prints, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(brush->currentStep, 3);
    EXPECT_TRUE(activeAtComplete);
    // The brush has not yet reached x = 5, so the callback does not wait for the end of the move.
    EXPECT_LT(xAtComplete, Toothbrush::LeaveX);
    EXPECT_EQ(log.Count("move to pos: (5.00, 0.00, 0.00)"), 1);

    // A full move time is more than what is left of the way out, after which the brush switches
    // itself off.
    Seconds(Toothbrush::MoveSeconds);
    EXPECT_FALSE(brush->gameObject().activeSelf());
    EXPECT_NEAR(brush->transform().Position().x, Toothbrush::LeaveX, 1e-5f);
    EXPECT_EQ(completed, 1);
}

// The whole flick is eased out-back as one: at real time t the pivot shows the timeline
// at OutBack(t / 1.25) * 1.25 s.
TEST_F(ToothbrushTest, TheFlickIsEasedOutBackAsAWhole) {
    brush->Init({shapes[0]}, {});
    // Has to be read while the pivot is still at rest, since the timeline is built around the
    // angles it is given.
    const ToothbrushFlick flick(brush->rot->LocalEulerAngles());
    while (!brush->canClick) Frames();
    Frames();  // the flick starts and advances one frame
    ASSERT_FALSE(brush->canClick);
    Frames(7);
    // Eight frames as a share of the 1.25 s: the first one above and seven more.
    const float t = 8 * kFrame / ToothbrushFlick::Duration;
    // OutBack rises above 1 before it settles. Times past the end are fine, since EulerAt holds
    // the last pose.
    const Vector3 expected = flick.EulerAt(engine::Evaluate(engine::Ease::OutBack, t) * ToothbrushFlick::Duration);
    // Compares rotations, because different Euler angles can describe the same one.
    EXPECT_LT(engine::Quaternion::Angle(brush->rot->LocalRotation(), engine::Quaternion::Euler(expected)), 0.01f);
}

TEST_F(ToothbrushTest, AReadyBrushWaitsWhileATouchUsesTheUI) {
    engine::RectTransform& canvas = MakeCanvas();
    FullScreen("Panel", canvas).gameObject().AddComponent<engine::Image>();
    // The touch is already down on the full-screen panel when the brush sets out, and it stays
    // down until Up.
    Down({540, 960});
    brush->Init(shapes, {});
    Seconds(Toothbrush::MoveSeconds);
    ASSERT_TRUE(brush->canClick);
    const engine::Quaternion rest = brush->rot->LocalRotation();
    // canClick means ready for the next flick. It stays true and the pivot stays still as long as
    // the touch is held.
    Frames(30);
    EXPECT_TRUE(brush->canClick);
    EXPECT_LT(engine::Quaternion::Angle(brush->rot->LocalRotation(), rest), 1e-3f);
    Up({540, 960});
    Frames();
    // One frame without the touch is enough: the flick starts and takes canClick back.
    EXPECT_FALSE(brush->canClick);
}

}  // namespace
