// The punch: the force bar's one tap and its score bands, the legs closing in turn and
// cutting real holes, and the machine leaving with the cover's collider punched.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "game/tools/binding/Area.h"
#include "game/tools/binding/BindLeg.h"
#include "game/tools/binding/CSG.h"
#include "game/tools/binding/PendingCuts.h"
#include "game/tools/binding/Binding.h"
#include "game/tools/binding/ForceBar.h"
#include "tests/game/binding/BindingFixture.h"

namespace bindery::test {
namespace {

using engine::Vector2;
using engine::Vector3;

class PunchTest : public BindingFixture {
protected:
    // A bar across the screen at y = 400 over three zones: Perfect for |value| < 0.125,
    // Good for |value| < 0.5, Fail beyond.
    ForceBar& Bar() {
        engine::RectTransform& canvas = MakeCanvas();
        engine::RectTransform& track = Box("Track", canvas, {540, 400}, {800, 20});
        engine::RectTransform& handle = engine::CreateUIObject("Handle", engine::Ref<engine::Transform>(&track));
        handle.SetSizeDelta({40, 80});
        engine::Slider& slider = track.gameObject().AddComponent<engine::Slider>();
        slider.handleRect = &handle;
        slider.minValue = -1.0f;
        slider.maxValue = 1.0f;
        slider.SetInteractable(false);
        Zone(canvas, AreaType::Perfect, 100, 304);
        Zone(canvas, AreaType::Good, 400, 302);
        Zone(canvas, AreaType::Fail, 800, 300);
        marker = &Box("Perfect Marker", canvas, {540, 200}, {100, 40});
        engine::GameObject& object = engine::CreateGameObject("Force Bar");
        object.SetActive(false);
        ForceBar& bar = object.AddComponent<ForceBar>();
        bar.slider = &slider;
        bar.perfect = marker;
        return bar;
    }
    void Zone(engine::RectTransform& canvas, AreaType type, float width, float y) {
        engine::RectTransform& zone = Box("Zone", canvas, {540, y}, {width, 20});
        zone.gameObject().AddComponent<Area>().areaType = type;
        zone.gameObject().AddComponent<engine::BoxCollider2D>().size = {width, 20};
    }
    // A machine of `legs` legs at the origin, each a head through the cover at x = 0.
    Binding& Machine(NoteBookController& book, int legs) {
        engine::GameObject& object = engine::CreateGameObject("Punch Machine");
        Binding& machine = object.AddComponent<Binding>();
        machine.posShow = {0, 0, 0};
        machine.posHide = {-3, 0, 0};
        machine.duration = 0.5f;
        machine.durationBind = 0.25f;
        machine.delayBind = 0.125f;
        machine.noteBookController = &book;
        for (int k = 0; k < legs; ++k) {
            engine::GameObject& leg = engine::CreateGameObject("Leg", engine::Ref<engine::Transform>(object.transform()));
            leg.transform().SetLocalPosition({0.0f, 0.5f, -0.6f + 0.4f * float(k)});
            engine::GameObject& head = engine::CreateGameObject("Head", engine::Ref<engine::Transform>(leg.transform()));
            head.transform().SetLocalPosition({0, -0.5f, 0});
            head.AddComponent<engine::MeshFilter>().SetSharedMesh(
                std::make_shared<engine::Mesh>(engine::MeshKit::Cylinder(0.05f, 0.4f, 24)));
            head.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
            leg.transform().SetLocalEulerAngles(Binding::OpenLeg);
            machine.binds.push_back(&leg.AddComponent<BindLeg>());
        }
        object.SetActive(false);
        return machine;
    }
    // Downward rays at the heads' spots: which of them meet the cover.
    std::vector<bool> CoverHitAt(int legs) {
        std::vector<bool> hit;
        for (int k = 0; k < legs; ++k) {
            const engine::Ray ray({0.0f, 1.0f, -0.6f + 0.4f * float(k)}, Vector3::down);
            hit.push_back(engine::Physics::Raycast(ray, 5.0f));
        }
        return hit;
    }

    engine::RectTransform* marker = nullptr;
};

TEST_F(PunchTest, TheZoneUnderTheHandleSetsTheScore) {
    struct Case {
        int framesBeforeTap;  // the handle swings as sin(2 t)
        AreaType expected;
        float low, high;
    };
    // 1 frame: sin(0.03), over Perfect; 12 frames: sin(0.375) = 0.37, Good; 50: sin(1.56), Fail.
    for (const Case& c : {Case{1, AreaType::Perfect, 1.0f, 1.0f}, Case{12, AreaType::Good, 0.8f, 0.9f},
                          Case{50, AreaType::Fail, 0.1f, 0.6f}}) {
        engine::Time::Reset();
        ForceBar& bar = Bar();
        Binding& machine = Machine(Notebook({0, 0, 0}), 1);
        machine.forceBar = &bar;
        std::vector<AreaType> chosen;
        bar.onChooseArea.AddListener([&](AreaType type) { chosen.push_back(type); });
        bar.gameObject().SetActive(true);
        bar.onChooseArea.AddListener([&](AreaType type) { machine.OnChooseArea(type); });
        Frames(c.framesBeforeTap);
        Tap({100, 1500});  // anywhere
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(chosen[0], c.expected) << "after " << c.framesBeforeTap << " frames";
        EXPECT_GE(PunchScore(), c.low);
        EXPECT_LE(PunchScore(), c.high);
        EXPECT_FALSE(bar.canRun);

        // Further taps do nothing.
        Tap({100, 1500});
        Seconds(1.0f);
        Tap({300, 900});
        EXPECT_EQ(chosen.size(), 1u);
        engine::Tweens::KillAll();
    }
}

TEST_F(PunchTest, APerfectTapPulsesTheMarkerAQuarterSecondLater) {
    engine::Time::Reset();
    ForceBar& bar = Bar();
    bar.gameObject().SetActive(true);
    Frames(1);
    Down({100, 1500});  // the tap lands in this frame
    EXPECT_EQ(bar.GetCurrentArea(), AreaType::Perfect);
    Seconds(0.25f - kFrame);
    EXPECT_EQ(marker->LocalScale(), Vector3::one) << "still waiting";
    Frames(3);
    EXPECT_GT(marker->LocalScale().x, 1.05f) << "pulsing";
    Seconds(0.5f);
    EXPECT_EQ(marker->LocalScale(), Vector3::one) << "back to size";
}

TEST_F(PunchTest, AHandleOverNoZoneCountsAsFail) {
    ForceBar& bar = Bar();
    for (auto* area : engine::World::Current().FindObjectsOfType<Area>(true)) area->gameObject().SetActive(false);
    bar.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(bar.GetCurrentArea(), AreaType::Fail);
}

TEST_F(PunchTest, LegsCutTheirHolesInTurnAndTheMachineLeavesWithTheCoverPunched) {
    constexpr int kLegs = 3;
    NoteBookController& book = Notebook({0, 0, 0});
    Binding& machine = Machine(book, kLegs);
    int hidden = 0;
    machine.onHide.AddListener([&] { ++hidden; });
    machine.Show();
    Seconds(0.5f);
    EXPECT_EQ(machine.transform().Position(), Vector3(0, 0, 0)) << "shown";

    engine::MeshFilter& cover = *book.target->GetComponent<engine::MeshFilter>();
    // Wall triangles, in whatever sub-meshes the heads' materials got.
    auto holesCut = [&] {
        int walls = 0;
        for (int s = 1; s < cover.sharedMesh()->SubMeshCount(); ++s) walls += int(cover.sharedMesh()->GetTriangles(s).size());
        return walls;
    };
    machine.OnChooseArea(AreaType::Good);
    // Hole k is cut delayBind x k + durationBind after the tap, on a worker: the frame
    // after the cut is done shows its walls.
    int walls = 0;
    for (int k = 0; k < kLegs; ++k) {
        const float due = machine.delayBind * float(k) + machine.durationBind;
        const float sinceTap = float(k == 0 ? 0.0f : machine.delayBind * float(k - 1) + machine.durationBind + kFrame);
        Seconds(due - sinceTap - kFrame);
        EXPECT_EQ(holesCut(), walls) << "hole " << k << " not yet";
        Frames(1);  // the punch
        PendingCuts::Wait(*book.target);
        EXPECT_EQ(holesCut(), walls) << "hole " << k << " is written on a frame, not by the worker";
        Frames(1);
        EXPECT_GT(holesCut(), walls) << "hole " << k << " at " << due << " s";
        walls = holesCut();
    }
    EXPECT_EQ(hidden, 0);
    // The last leg reopens durationBind later; then the machine slides out over duration.
    Seconds(machine.durationBind + machine.duration + 0.1f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(machine.gameObject().activeSelf());
    EXPECT_EQ(pulses[HapticType::LightImpact], kLegs);

    // Rays down through the holes pass the cover; beside them they hit it.
    for (bool hit : CoverHitAt(kLegs)) EXPECT_FALSE(hit) << "a ray into a hole passes through";
    EXPECT_TRUE(engine::Physics::Raycast(engine::Ray({0.4f, 1.0f, 0.0f}, Vector3::down), 5.0f));
}

TEST_F(PunchTest, CsgMoveJumpsTheClipOnceAndCutsWhereItLands) {
    NoteBookController& book = Notebook({0, 0, 0});
    engine::GameObject& pin = engine::CreateGameObject("Pin");
    pin.AddComponent<engine::MeshFilter>().SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::MeshKit::Cylinder(0.05f, 0.4f, 24)));
    pin.transform().SetPosition({0.3f, 0.0f, -0.5f});
    CSG& csg = engine::CreateGameObject("CSG").AddComponent<CSG>();
    csg.subj = book.target;
    csg.clip = &pin;
    csg.result = book.target;
    csg.space = 0.5f;
    csg.Move();
    csg.Move();  // a jump is running: ignored
    EXPECT_FALSE(csg.canMove);
    Seconds(CSG::JumpSeconds + 2 * kFrame);
    EXPECT_TRUE(csg.canMove);
    ExpectNear(pin.transform().Position(), {0.3f, 0.0f, 0.0f});  // one jump of `space`, not two
    // Cut by the component shifts the answer by its fixed offset: the hole sits under the pin, moved.
    const engine::Bounds walls = [&] {
        const auto mesh = book.target->GetComponent<engine::MeshFilter>()->sharedMesh();
        engine::Bounds b(mesh->Vertices()[mesh->GetTriangles(1)[0]], Vector3::zero);
        for (std::uint32_t i : mesh->GetTriangles(1)) b.Encapsulate(mesh->Vertices()[i]);
        return b;
    }();
    EXPECT_NEAR(walls.center.x, 0.3f, 1e-3f);
    EXPECT_NEAR(walls.center.y, -CSG::TestOffset.y, 1e-3f);
    EXPECT_NEAR(walls.center.z, 0.0f, 1e-3f);
    EXPECT_EQ(CSG::GetVertexWorldPosition({1, 0, 0}, pin.transform()), Vector3(1.3f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace bindery::test
