// A real picture of the notebook through the off-screen GL device: paint stamped along a
// line on the cover shows where the camera sees that line, and the rest stays white.
// Skipped where the machine has no EGL (Mesa's llvmpipe is enough).
#include <gtest/gtest.h>

#include <memory>

#include "NotebookFixture.h"
#include "content/prefabs/Props.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintSphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/RenderTexture.h"

using namespace bindery;
using engine::Vector3;

namespace {

constexpr int kSize = 128;

class NotebookRenderTest : public test::NotebookFixture {
protected:
    void SetUp() override {
        device = engine::CreateHeadlessDevice(kSize, kSize);
        if (!device) GTEST_SKIP() << "no off-screen OpenGL on this machine";
        engine::GameObject& eye = world.CreateGameObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 4, 0});
        eye.transform().LookAt(Vector3::zero, Vector3::forward);
        camera = &eye.AddComponent<engine::Camera>();
        camera->fieldOfView = 40;
        camera->targetTexture = target;
        content::SunLight(world.ActiveScene(), {90, 0, 0});
    }

    engine::Color32 PixelAt(const engine::Bitmap& shot, const Vector3& world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return shot.At(int(screen.x), kSize - 1 - int(screen.y));  // pictures keep the top row first
    }

    std::unique_ptr<engine::Device> device;
    std::shared_ptr<engine::RenderTexture> target = std::make_shared<engine::RenderTexture>(kSize, kSize);
    engine::Camera* camera = nullptr;
};

TEST_F(NotebookRenderTest, PaintStampedAlongALineShowsInThePicture) {
    content::NotebookParts parts = Notebook();
    engine::PaintableTexture& cover = *parts.controller->counter;
    engine::PaintSphere sphere;
    sphere.color = engine::Color::red;
    sphere.radius = 0.08f;
    for (float x = -0.5f; x <= 0.5f; x += 0.05f) sphere.Paint(cover, {x, 0.09f, 0.4f}, engine::Quaternion::identity, false);
    Frames();  // the late update copies the painted rectangle into the cover's texture
    camera->Render();
    const engine::Bitmap shot = target->ReadPixels();
    ASSERT_EQ(shot.width, kSize);

    for (float x : {-0.4f, 0.0f, 0.4f}) {
        const engine::Color32 painted = PixelAt(shot, {x, 0.09f, 0.4f});
        EXPECT_GT(painted.r, 100) << "x " << x;
        EXPECT_LT(painted.g, painted.r / 3) << "x " << x;
        EXPECT_LT(painted.b, painted.r / 3) << "x " << x;
    }
    for (const Vector3& clean : {Vector3(0, 0.09f, -0.4f), Vector3(-0.4f, 0.09f, 0.0f)}) {
        const engine::Color32 white = PixelAt(shot, clean);
        EXPECT_GT(white.g, 150);
        EXPECT_NEAR(white.r, white.g, 20);
        EXPECT_NEAR(white.b, white.g, 30);
    }
}

}  // namespace
