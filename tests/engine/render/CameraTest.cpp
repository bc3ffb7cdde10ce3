// Camera geometry without drawing: rays through screen points, and world points to the
// screen and back, for perspective and orthographic cameras.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "engine/math/Mathf.h"

using namespace engine;

namespace {

class CameraGeometry : public ::testing::TestWithParam<bool>, public test::SceneFixture {
protected:
    CameraGeometry() {
        camera->orthographic = GetParam();
        camera->transform().SetPosition({1, 2, 3});
        camera->transform().SetEulerAngles({20, 45, 0});
        camera->targetTexture = std::make_shared<RenderTexture>(400, 800);
    }
};

INSTANTIATE_TEST_SUITE_P(Projection, CameraGeometry, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST_P(CameraGeometry, RayThroughTheCentreRunsAlongForwardFromTheNearPlane) {
    const Ray ray = camera->ScreenPointToRay(Vector2(200, 400));
    const Transform& t = camera->transform();
    EXPECT_TRUE(ray.direction == t.Forward());
    EXPECT_TRUE(ray.origin == t.Position() + t.Forward() * camera->nearClipPlane);
}

TEST_P(CameraGeometry, WorldPointsGoToTheScreenAndBack) {
    const Transform& t = camera->transform();
    for (const Vector3& local : {Vector3(0, 0, 5), Vector3(-1, 2, 10), Vector3(0.5f, -0.25f, 1), Vector3(3, 3, 40)}) {
        const Vector3 world = t.TransformPoint(local);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, local.z, 1e-3f);
        const Vector3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(Vector3::Distance(back, world), 0.0f, 1e-3f) << local.x << ", " << local.y << ", " << local.z;
        // The ray through the point's pixel passes through the point.
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vector3 closest = ray.GetPoint(Vector3::Dot(world - ray.origin, ray.direction));
        EXPECT_NEAR(Vector3::Distance(closest, world), 0.0f, 1e-3f);
    }
}

// The screen's origin is its bottom-left corner: up and right on screen are up and right
// for the camera.
TEST(Camera, ScreenOriginIsBottomLeft) {
    test::SceneFixture scene;
    Camera& camera = *scene.camera;  // at (0, 0, -2), unrotated, on the 720x1280 stand-in screen
    EXPECT_EQ(camera.PixelWidth(), 720);
    const Vector3 corner = camera.ScreenToWorldPoint({0, 0, 2});
    EXPECT_LT(corner.x, 0.0f);
    EXPECT_LT(corner.y, 0.0f);
    const float halfHeight = 2.0f * std::tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(corner.y, -halfHeight, 1e-4f);
    EXPECT_NEAR(corner.x, -halfHeight * 720.0f / 1280.0f, 1e-4f);
    const Vector3 up = camera.WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(up.x, 360.0f, 1e-2f);
    EXPECT_GT(up.y, 640.0f);
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
    test::SceneFixture scene;
    auto& other = scene.world.CreateGameObject("Capture").AddComponent<Camera>();
    other.depth = -1;
    EXPECT_EQ(Camera::main(), scene.camera);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&other, scene.camera}));
    scene.camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&other}));
}

}  // namespace
