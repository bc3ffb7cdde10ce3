// Renderers wholly outside a camera's view (beside, behind, nearer than its near plane,
// past its far one) are left out of its draws; one that reaches into the view by a
// corner, or runs through the eye, is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/render/NullDevice.h"
#include "engine/render/SceneRenderer.h"

using namespace engine;

namespace {

// Counts the draws of each mesh it is handed.
class CountingDevice final : public NullDevice {
public:
    CountingDevice() : NullDevice(64, 64) {}
    void Draw(const DrawCall& call) override { drawn.push_back(call.mesh); }

    std::vector<const Mesh*> drawn;
};

class Culling : public ::testing::Test, public test::SceneFixture {
protected:
    bool Drawn(const MeshRenderer& renderer) {
        const Mesh* mesh = renderer.GetComponent<MeshFilter>()->sharedMesh().get();
        return std::find(device.drawn.begin(), device.drawn.end(), mesh) != device.drawn.end();
    }
    CountingDevice device;
};

TEST_F(Culling, WhatIsOutOfViewIsNotDrawn) {
    // The camera at z = -2 looks along +z with a 60 degree field: at z = 0 it sees about
    // 1.15 either side.
    const MeshRenderer& ahead = AddQuad("Ahead", Color::red, {0, 0, 0});
    const MeshRenderer& right = AddQuad("Far right", Color::red, {5, 0, 0});
    const MeshRenderer& above = AddQuad("Far above", Color::red, {0, 6, 0});
    const MeshRenderer& behind = AddQuad("Behind", Color::red, {0, 0, -4});
    const MeshRenderer& corner = AddQuad("Corner in", Color::red, {1.5f, 1.5f, 0}, ShaderKind::Unlit, 1.0f);
    const MeshRenderer& tooNear = AddQuad("Before the near plane", Color::red, {0, 0, -1.99f}, ShaderKind::Unlit, 0.5f);
    MeshRenderer& through = AddQuad("Through the eye", Color::red, {0.3f, 0, -2}, ShaderKind::Unlit, 2.0f);
    through.transform().SetEulerAngles({0, 90, 0});  // along the view, from behind the eye to past it
    const MeshRenderer& far = AddQuad("Past the far plane", Color::red, {0, 0, camera->farClipPlane + 10.0f});
    RenderScene(world, *camera, nullptr);
    EXPECT_TRUE(Drawn(ahead));
    EXPECT_FALSE(Drawn(right));
    EXPECT_FALSE(Drawn(above));
    EXPECT_FALSE(Drawn(behind));
    EXPECT_TRUE(Drawn(corner));
    EXPECT_FALSE(Drawn(tooNear));
    EXPECT_TRUE(Drawn(through));
    EXPECT_FALSE(Drawn(far));
    // Turned towards it, the camera draws what it left out.
    device.drawn.clear();
    camera->transform().SetEulerAngles({0, 90, 0});
    camera->transform().SetPosition({2, 0, 0});
    RenderScene(world, *camera, nullptr);
    EXPECT_TRUE(Drawn(right));
    EXPECT_FALSE(Drawn(ahead));
}

}  // namespace
