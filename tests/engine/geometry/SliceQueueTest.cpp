// Slicing an object in the scene: the result comes back on a later frame, from the
// frame loop; a target destroyed meanwhile hears nothing; slices in flight together
// each get their own pieces.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/geometry/SliceQueue.h"
#include "engine/geometry/Sliceable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Gives each test a world with the slice queue installed. The queue is reached through static
// calls, so work left by one test could show up in the next; the destructor therefore waits for it
// and runs one more frame, while the world member is still alive.
class SliceQueueTest : public ::testing::Test {
protected:
    SliceQueueTest() { SliceQueue::Install(world); }
    ~SliceQueueTest() override {
        SliceQueue::WaitIdle();
        world.Frame(kFrame);  // nothing left over for the next test
    }

    // Makes a thin 1 x 0.02 x 1 sheet centred on `at`, so it spans half a unit to either side in
    // X. Its cap material is an object of its own, which lets a test recognise the cut-face slot
    // by pointer.
    Sliceable& Sheet(const char* name, Vector3 at) {
        GameObject& go = world.CreateGameObject(name);
        go.transform().SetPosition(at);
        go.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>(MeshKit::Box({1.0f, 0.02f, 1.0f})));
        go.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>());
        Sliceable& sliceable = go.AddComponent<Sliceable>();
        sliceable.capMaterial = std::make_shared<Material>(ShaderKind::Lit, Color::red);
        return sliceable;
    }

    // One call of the result callback, stamped with the frame it came in.
    struct Heard {
        bool sliced = false;
        Ref<GameObject> negative, positive;
        int frame = -1;
    };
    // The callback holds `heard` by reference, so the vector must outlive any delivery.
    Sliceable::Result Listen(std::vector<Heard>& heard) {
        return [&heard](bool sliced, Ref<GameObject> negative, Ref<GameObject> positive) {
            heard.push_back({sliced, negative, positive, Time::frameCount});
        };
    }

    static constexpr float kFrame = 1.0f / 64.0f;
    World world;
};

TEST_F(SliceQueueTest, TheResultArrivesOnALaterFrameWithBothPiecesInPlace) {
    Sliceable& sheet = Sheet("Sheet", {2, 0, 0});
    std::vector<Heard> heard;
    world.Frame(kFrame);
    const int asked = Time::frameCount;
    // A world-space cut 0.3 in from the sheet's left edge.
    sheet.SliceAsync(Plane(Vector3::right, Vector3(1.8f, 0, 0)), Listen(heard));
    // Waiting finishes the work but calls no listener. That rules out slowness as the reason for
    // the empty delivery below: the result is held back because the frame hasn't changed.
    SliceQueue::WaitIdle();
    EXPECT_EQ(SliceQueue::Deliver(), 0) << "never in the frame it was asked for";
    EXPECT_TRUE(heard.empty());
    world.Frame(kFrame);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_GT(heard[0].frame, asked);
    ASSERT_TRUE(heard[0].sliced);
    // The side the plane's normal points to stays on the original object; the other side becomes a
    // new one.
    EXPECT_EQ(heard[0].positive.Get(), &sheet.gameObject());
    GameObject* strip = heard[0].negative.Get();
    ASSERT_TRUE(strip);
    EXPECT_NE(strip, &sheet.gameObject());
    EXPECT_NEAR(strip->GetComponent<MeshRenderer>()->GetBounds().Max().x, 1.8f, 1e-5f);
    EXPECT_NEAR(sheet.GetComponent<MeshRenderer>()->GetBounds().Min().x, 1.8f, 1e-5f);
    // The strip waits, kinematic, with a box around its own mesh; cut faces have their slot.
    const Rigidbody* body = strip->GetComponent<Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->isKinematic);
    const BoxCollider* box = strip->GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    // The sheet spans x = 1.5 to 2.5, so a cut at 1.8 leaves a strip 0.3 wide. Its middle, 1.65,
    // lies at -0.35 from the sheet's origin at 2, which the strip keeps as its own.
    EXPECT_NEAR(box->size.x, 0.3f, 1e-5f);
    EXPECT_NEAR(box->center.x, -0.35f, 1e-5f);
    const auto& slots = strip->GetComponent<MeshRenderer>()->sharedMaterials();
    // The sheet had one material; the second slot is for the cut faces.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1], sheet.capMaterial);
    EXPECT_EQ(SliceQueue::InFlight(), 0);
}

TEST_F(SliceQueueTest, APlaneThatMissesReportsNotSlicedAndChangesNothing) {
    Sliceable& sheet = Sheet("Sheet", {0, 0, 0});
    const auto before = sheet.GetComponent<MeshFilter>()->sharedMesh();
    std::vector<Heard> heard;
    // The sheet ends at x = 0.5, far short of the plane at 5. The listener is still called once,
    // so a caller can tell a miss from a slice that is pending.
    sheet.SliceAsync(Plane(Vector3::right, Vector3(5, 0, 0)), Listen(heard));
    SliceQueue::WaitIdle();
    world.Frame(kFrame);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].sliced);
    EXPECT_FALSE(heard[0].negative);
    EXPECT_EQ(sheet.GetComponent<MeshFilter>()->sharedMesh(), before);
    EXPECT_EQ(world.ActiveScene().Objects().size(), 1u);
}

TEST_F(SliceQueueTest, ATargetDestroyedBeforeItsResultHearsNothingAndNothingIsLeft) {
    Sliceable& sheet = Sheet("Sheet", {0, 0, 0});
    std::vector<Heard> heard;
    sheet.SliceAsync(Plane(Vector3::right, Vector3::zero), Listen(heard));
    Destroy(sheet.gameObject());
    // This frame runs with the target destroyed and the slice possibly still being worked on. The
    // one after the wait gives the finished result its chance to be delivered, and it must be
    // dropped without creating a strip.
    world.Frame(kFrame);
    SliceQueue::WaitIdle();
    world.Frame(kFrame);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(SliceQueue::InFlight(), 0);
    EXPECT_TRUE(world.ActiveScene().Objects().empty());
}

TEST_F(SliceQueueTest, SlicesInFlightTogetherEachDeliverTheirOwnPieces) {
    // The sheets differ in height, so a piece handed to the wrong listener call would show in its
    // y position.
    std::vector<Sliceable*> sheets{&Sheet("A", {0, 0, 0}), &Sheet("B", {0, 1, 0}), &Sheet("C", {0, 2, 0})};
    std::vector<Heard> heard;
    for (Sliceable* sheet : sheets) sheet->SliceAsync(Plane(Vector3::right, Vector3(-0.25f, 0, 0)), Listen(heard));
    // A slice counts as in flight until it is delivered, so this holds however quickly the work
    // finishes.
    EXPECT_EQ(SliceQueue::InFlight(), 3);
    SliceQueue::WaitIdle();
    world.Frame(kFrame);
    ASSERT_EQ(heard.size(), 3u);
    // Each entry is matched to its sheet through the positive piece, so the order of delivery
    // doesn't matter.
    for (const Heard& h : heard) {
        ASSERT_TRUE(h.sliced);
        const GameObject* sheet = h.positive.Get();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(h.negative->Name(), sheet->Name() + " (cut)");
        EXPECT_NEAR(h.negative->transform().Position().y, sheet->transform().Position().y, 1e-6f);
    }
    // Three original sheets plus one new strip from each.
    EXPECT_EQ(world.ActiveScene().Objects().size(), 6u);
}

}  // namespace
}  // namespace engine
