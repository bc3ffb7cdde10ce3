// Shared materials against a renderer's own copies: the game relies on editing one
// renderer's material without touching the others, and on shared edits reaching all.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Googletest builds a new fixture for each test, so an edit to the shared material in one test
// can't leak into the next.
class MaterialSemantics : public ::testing::Test, public test::SceneFixture {
protected:
    // Member initialisers run before this body, so mesh and shared already exist here although
    // they are declared further down. Both renderers get the same two pointers, which is what
    // makes them sharers.
    MaterialSemantics() {
        shared->name = "Paper";
        a = &Add("A", mesh, shared);
        b = &Add("B", mesh, shared);
    }
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(MeshKit::Quad());
    std::shared_ptr<Material> shared = std::make_shared<Material>(ShaderKind::Lit, Color::white);
    // Not owned: these point at components living in the fixture's world.
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
};

TEST_F(MaterialSemantics, SharedEditsReachEveryRenderer) {
    a->sharedMaterial()->color = Color::red;
    EXPECT_EQ(b->sharedMaterial().get(), shared.get());
    EXPECT_TRUE(b->sharedMaterial()->color == Color::red);
}

TEST_F(MaterialSemantics, ReadingMaterialMakesThisRenderersOwnCopyOnce) {
    // This read is itself the step that makes the copy, so it has to come before any check that
    // the two materials differ.
    const auto own = a->material();
    ASSERT_NE(own.get(), shared.get());
    EXPECT_EQ(own->name, "Paper (Instance)");
    own->color = Color::green;
    EXPECT_TRUE(shared->color == Color::white);
    EXPECT_TRUE(b->sharedMaterial()->color == Color::white);
    // Later reads, shared or not, see the same copy.
    EXPECT_EQ(a->material().get(), own.get());
    EXPECT_EQ(a->sharedMaterial().get(), own.get());
    EXPECT_EQ(a->materials().front().get(), own.get());
}

TEST_F(MaterialSemantics, MaterialsCopiesEverySlotAndKeepsEmptyOnes) {
    auto second = std::make_shared<Material>(ShaderKind::Unlit);
    // Three slots with a gap in the middle: the copy must keep the null at index 1, or the
    // material of slot 2 would move to another sub-mesh.
    a->SetSharedMaterials({shared, nullptr, second});
    const auto& own = a->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0].get(), shared.get());
    EXPECT_EQ(own[1], nullptr);
    EXPECT_NE(own[2].get(), second.get());
    EXPECT_EQ(own[2]->shader, ShaderKind::Unlit);
}

TEST_F(MaterialSemantics, AssignedMaterialsCountAsTheRenderersOwn) {
    auto picked = std::make_shared<Material>(ShaderKind::Unlit);
    // Assigning through SetMaterial or SetMaterials marks the material as the renderer's own, so
    // the next read hands back that very pointer without a copy. This holds even for the list
    // borrowed from b. SetSharedMaterial drops the mark again, so the last read copies.
    a->SetMaterial(picked);
    EXPECT_EQ(a->material().get(), picked.get());
    a->SetMaterials(b->sharedMaterials());
    EXPECT_EQ(a->materials().front().get(), shared.get());
    a->SetSharedMaterial(shared);
    EXPECT_NE(a->material().get(), shared.get());
}

// A clone shares what the original holds but copies before its first own edit.
TEST_F(MaterialSemantics, ClonesCopyBeforeEditingTheirOwn) {
    const auto own = a->material();
    // Cloned after a has its own copy, so both renderers now hold that copy and neither may edit
    // it unseen by the other.
    auto& clone = *Instantiate(a->gameObject()).GetComponent<MeshRenderer>();
    EXPECT_EQ(clone.sharedMaterial().get(), own.get());
    clone.material()->color = Color::blue;
    EXPECT_TRUE(own->color == Color::white);
}

TEST_F(MaterialSemantics, MeshFiltersFollowTheSameRule) {
    auto& filter = *a->GetComponent<MeshFilter>();
    const auto own = filter.mesh();
    ASSERT_NE(own.get(), mesh.get());
    // Emptying the own copy is the strongest edit there is; the shared quad must still have its 4
    // vertices.
    own->SetVertices({});
    EXPECT_EQ(mesh->VertexCount(), 4);
    EXPECT_EQ(filter.mesh().get(), own.get());
    EXPECT_EQ(b->GetComponent<MeshFilter>()->sharedMesh().get(), mesh.get());
}

TEST(Material, NamedPropertiesAndDefaultsPerShader) {
    Material lit(ShaderKind::Lit), glass(ShaderKind::UnlitTransparent), ui(ShaderKind::UI);
    EXPECT_EQ(lit.blend, BlendMode::Opaque);
    EXPECT_EQ(lit.renderQueue, RenderQueue::Geometry);
    EXPECT_EQ(glass.blend, BlendMode::Alpha);
    EXPECT_TRUE(glass.IsTransparent());
    EXPECT_TRUE(ui.IsTransparent());

    auto texture = std::make_shared<Texture>(4, 4);
    lit.SetTexture("_MainTex", texture);
    lit.SetColor("_Color", Color::red);
    EXPECT_EQ(lit.mainTexture, texture);
    EXPECT_TRUE(lit.GetColor("_Color") == Color::red);

    logging::SetStderr(false);
    LogCapture log;
    // The same unknown name is set twice but logged once in total, and neither call may touch the
    // real colour.
    lit.SetColor("_Tint", Color::blue);
    lit.SetColor("_Tint", Color::blue);
    EXPECT_FALSE(lit.HasProperty("_Tint"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(lit.color == Color::red);
    logging::SetStderr(true);
}

}  // namespace
