// Where the paint lands in the gameplay scene, played through the pointer on the phone
// shapes the game ships on: the nozzle's mark just above the finger, everywhere on the
// cover, in view, and with no jump as the finger crosses the cover's edge.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "tests/game/play/GameplaySceneFixture.h"
#include "engine/math/Plane.h"
#include "engine/physics/Physics.h"
#include "game/play/notebook/NoteBookController.h"
#include "game/tools/painting/spray/Spray.h"

namespace bindery::test {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kCoverTop = 0.09f;

class SprayAim : public GameplaySceneFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    SprayAim() : GameplaySceneFixture(GetParam().first, GetParam().second) {
        PlayLevel(0, 5.0f);  // a paint level: the notebook's entry, then the paint step's camera move
        spray = engine::FindObjectOfType<Spray>();
    }

    engine::Camera& Eye() const { return *engine::Camera::main(); }
    Vector2 OnScreen(const Vector3& world) const {
        const Vector3 p = Eye().WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Where the spray's ray meets the cover now, if it does.
    std::optional<Vector3> Mark() const {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(engine::Ray(spray->start->Position(), spray->direction), hit, Spray::RayLength,
                                      spray->layerMask))
            return std::nullopt;
        return hit.point;
    }
    // The point of the cover's top under a screen point.
    Vector3 UnderFinger(Vector2 screen) const {
        const engine::Ray ray = Eye().ScreenPointToRay({screen.x, screen.y, 0.0f});
        float along = 0.0f;
        engine::Plane(Vector3::up, Vector3(0.0f, kCoverTop, 0.0f)).Raycast(ray, along);
        return ray.GetPoint(along);
    }

    Spray* spray = nullptr;
};

TEST_P(SprayAim, EveryPressOnTheCoverPaintsJustAboveTheFingerInView) {
    ASSERT_NE(spray, nullptr);
    ASSERT_TRUE(spray->gameObject().ActiveInHierarchy()) << "the paint step has begun";
    const float width = static_cast<float>(engine::Screen::width), height = static_cast<float>(engine::Screen::height);
    for (float x : {-0.62f, 0.0f, 0.62f})
        for (float z : {-0.9f, 0.0f, 0.9f}) {
            SCOPED_TRACE(::testing::Message() << "cover point (" << x << ", " << z << ")");
            // The player aims the finger a little below where they want the paint.
            const Vector2 target = OnScreen({x, kCoverTop, z});
            const Vector2 finger = target - Vector2(0.0f, 60.0f);
            Down(finger);
            Frames(2);
            const std::optional<Vector3> mark = Mark();
            ASSERT_TRUE(mark) << "the spray reaches the cover";
            const Vector2 seen = OnScreen(*mark);
            EXPECT_GT(seen.y - finger.y, 20.0f) << "above the finger, clear of the thumb";
            EXPECT_LT(seen.y - finger.y, 140.0f) << "but just above it";
            EXPECT_NEAR(seen.x, finger.x, 20.0f);
            for (const Vector2 p : {seen, OnScreen(spray->transform().Position())}) {
                EXPECT_GE(p.x, 0.0f);
                EXPECT_LE(p.x, width);
                EXPECT_GE(p.y, 0.0f);
                EXPECT_LE(p.y, height);
            }
            Up(finger);
        }
}

// A stroke from the middle of the cover out across its near edge onto the desk: the mark
// keeps its place above the finger the whole way, with no jump where the surfaces change
// (coverage cells, reaction area, cover, desk).
TEST_P(SprayAim, AStrokeAcrossTheCoversEdgeDoesNotJump) {
    ASSERT_NE(spray, nullptr);
    const Vector2 start = OnScreen({0.0f, kCoverTop, 0.0f});
    const Vector2 end = OnScreen({0.2f, kCoverTop, -1.2f});
    Down(start);
    Frames(2);
    const Vector3 lead = *Mark() - UnderFinger(start);
    for (int step = 1; step <= 20; ++step) {
        const Vector2 finger = start + (end - start) * (static_cast<float>(step) / 20.0f);
        MoveTo(finger);
        const Vector3 under = UnderFinger(finger);
        // Beyond the cover the spray's ray meets nothing: the can's own place shows the aim.
        const Vector3 aim = spray->transform().Position() + spray->direction *
                                ((kCoverTop - spray->transform().Position().y) / spray->direction.y);
        if (spray->transform().Position().z <= spray->min.z + 1e-4f) break;  // the can's box stops it
        EXPECT_NEAR(aim.x - under.x, lead.x, 0.04f) << "step " << step;
        EXPECT_NEAR(aim.z - under.z, lead.z, 0.04f) << "step " << step;
    }
    Up(end);
}

// Rows across the cover, as a player sprays it and as the bot does (0.17 apart, the can
// paints 0.24 wide): the whole top face takes the paint, with no unpainted line left
// between two rows.
TEST_P(SprayAim, HorizontalZigZagsPaintTheWholeCover) {
    ASSERT_NE(spray, nullptr);
    auto* book = engine::FindObjectOfType<NoteBookController>();
    ASSERT_NE(book, nullptr);
    bool rightwards = true;
    for (float z = 0.93f; z >= -0.95f; z -= 0.17f) {
        const float from = rightwards ? -0.62f : 0.62f;
        // The finger lies a little below the paint it aims at.
        auto finger = [&](float x) { return OnScreen({x, kCoverTop, z - 0.2f}); };
        Down(finger(from));
        for (int step = 1; step <= 24; ++step) MoveTo(finger(from + (-2.0f * from) * static_cast<float>(step) / 24.0f));
        Up(finger(-from));
        rightwards = !rightwards;
    }
    Frames(2);
    book->Init(spray->sphere.color);
    const float covered = static_cast<float>(book->CountColor()) / static_cast<float>(book->TopFaceTexels());
    EXPECT_GE(covered, 0.97f);
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, SprayAim, ::testing::Values(std::pair{720, 1280}, std::pair{720, 1560}),
                         [](const auto& info) { return info.param.second == 1280 ? "NineBySixteen" : "NineByNineteenAndAHalf"; });

}  // namespace
}  // namespace bindery::test
