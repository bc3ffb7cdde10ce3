// The bend as a component: it bends the filter's mesh into a copy of its own, leaves
// the source alone, and rebuilds only when something changed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/geometry/Bend.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/geometry/Strip.h"

namespace engine::test {
namespace {

constexpr float Q = 4.0f / Mathf::PI;  // radius of a quarter turn over the 2-unit strip
constexpr int EndVertex = 8;           // x = 2, z = -0.5

class BendTest : public ::testing::Test {
protected:
    BendTest() {
        source = std::make_shared<Mesh>(Strip());
        GameObject& sheet = CreateGameObject("Sheet");
        filter = &sheet.AddComponent<MeshFilter>();
        filter->SetSharedMesh(source);
        bend = &sheet.AddComponent<Bend>();
        bend->angle = 90.0f;
    }

    void Frame() { world.Frame(1.0f / 60.0f); }
    Vector3 Shown(int vertex) const { return filter->sharedMesh()->Vertices()[size_t(vertex)]; }

    World world;
    std::shared_ptr<Mesh> source;
    MeshFilter* filter = nullptr;
    Bend* bend = nullptr;
};

TEST_F(BendTest, ShowsABentCopyAndLeavesTheSourceAlone) {
    const Mesh untouched = *source;
    const auto sourceVersion = source->Version();
    Frame();

    ASSERT_NE(filter->sharedMesh(), source);
    ExpectNear(Shown(EndVertex), {Q, Q, -0.5f});
    ExpectNear(filter->sharedMesh()->Normals()[EndVertex], Vector3::left);
    EXPECT_EQ(filter->sharedMesh()->Triangles(), untouched.Triangles());
    EXPECT_EQ(filter->sharedMesh()->Uv().size(), untouched.Uv().size());
    EXPECT_NEAR(filter->sharedMesh()->GetBounds().Max().y, Q, 1e-4f) << "bounds follow the bent vertices";

    EXPECT_EQ(bend->Source(), source);
    EXPECT_EQ(source->Version(), sourceVersion);
    for (int i = 0; i < source->VertexCount(); ++i)
        ExpectNear(source->Vertices()[size_t(i)], untouched.Vertices()[size_t(i)]);
}

TEST_F(BendTest, RebuildsOnlyWhenASettingChanges) {
    Frame();
    const std::shared_ptr<Mesh> shown = filter->sharedMesh();
    const auto version = shown->Version();
    Frame();
    Frame();
    EXPECT_EQ(filter->sharedMesh(), shown);
    EXPECT_EQ(shown->Version(), version) << "nothing changed, nothing rebuilt";

    // The same mesh is moved in place when the gizmo moves.
    bend->doRegion = true;
    bend->from = 0.0f;
    bend->to = 1.0f;
    bend->gizmoPosition.x = 0.5f;
    Frame();
    EXPECT_EQ(filter->sharedMesh(), shown);
    EXPECT_GT(shown->Version(), version);
    ExpectNear(Shown(2), {0.5f, 0, -0.5f});  // before the gizmo the strip stays flat
    ExpectNear(Shown(EndVertex), {0.5f + 2 / Mathf::PI, 0.5f + 2 / Mathf::PI, -0.5f});

    bend->angle = 0.0f;
    bend->Refresh();
    for (int i = 0; i < source->VertexCount(); ++i) ExpectNear(Shown(i), source->Vertices()[size_t(i)]);
}

TEST_F(BendTest, TakesAMeshPutOnTheFilterAsItsNewSource) {
    Frame();
    auto longer = std::make_shared<Mesh>(Strip(4.0f));
    filter->SetSharedMesh(longer);
    Frame();
    EXPECT_EQ(bend->Source(), longer);
    ExpectNear(Shown(EndVertex), {2 * Q, 2 * Q, -0.5f});

    // Handing the old source back is a change of source too.
    filter->SetSharedMesh(source);
    Frame();
    EXPECT_EQ(bend->Source(), source);
    ExpectNear(Shown(EndVertex), {Q, Q, -0.5f});
}

TEST_F(BendTest, ACopyBendsIntoItsOwnMesh) {
    Frame();
    GameObject& copy = Instantiate(bend->gameObject());
    Bend* copyBend = copy.GetComponent<Bend>();
    MeshFilter* copyFilter = copy.GetComponent<MeshFilter>();
    copyBend->angle = 180.0f;
    Frame();

    ASSERT_NE(copyFilter->sharedMesh(), filter->sharedMesh());
    EXPECT_EQ(copyBend->Source(), source);
    ExpectNear(copyFilter->sharedMesh()->Vertices()[EndVertex], {0, 4 / Mathf::PI, -0.5f});
    ExpectNear(Shown(EndVertex), {Q, Q, -0.5f});  // the original keeps its own bend
}

// Two bends on one object (a roll curled at both ends) bend the source one after the
// other, and only the source: the shown mesh stays put frame after frame instead of
// each bend curling the other's output further.
TEST_F(BendTest, TwoBendsOnOneObjectBendTheSourceOneAfterTheOther) {
    bend->doRegion = true;
    bend->from = 0.0f;
    bend->to = 1.0f;
    bend->gizmoPosition.x = 0.5f;
    Bend& second = bend->gameObject().AddComponent<Bend>();
    second.axis = BendAxis::Z;
    second.angle = -60.0f;
    second.doRegion = true;
    second.from = -1.0f;
    second.to = 0.0f;
    second.gizmoPosition.x = -0.5f;
    Frame();
    const Bender first(*bend, source->GetBounds()), then(second, source->GetBounds());
    auto expected = [&](int vertex) { return then.Point(first.Point(source->Vertices()[size_t(vertex)])); };
    for (int i = 0; i < source->VertexCount(); ++i) ExpectNear(Shown(i), expected(i));
    const std::shared_ptr<Mesh> shown = filter->sharedMesh();
    const auto version = shown->Version();
    Frame();
    Frame();
    EXPECT_EQ(filter->sharedMesh(), shown);
    EXPECT_EQ(shown->Version(), version) << "neither bend takes the other's output for its source";
    EXPECT_EQ(bend->Source(), source);
    for (int i = 0; i < source->VertexCount(); ++i) ExpectNear(Shown(i), expected(i));

    second.gizmoPosition.x = -0.25f;  // a change to either rebuilds the chain
    Frame();
    const Bender moved(second, source->GetBounds());
    ExpectNear(Shown(0), moved.Point(first.Point(source->Vertices()[0])));
}

TEST_F(BendTest, WithoutAFilterOrMeshItDoesNothing) {
    filter->SetSharedMesh(nullptr);
    Frame();
    EXPECT_EQ(bend->Source(), nullptr);
    EXPECT_FALSE(bend->Built());

    GameObject& bare = CreateGameObject("Bare");
    bare.AddComponent<Bend>().angle = 90.0f;
    Frame();
    EXPECT_EQ(bare.GetComponent<Bend>()->Source(), nullptr);
}

}  // namespace
}  // namespace engine::test
