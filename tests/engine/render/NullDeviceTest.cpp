// Without OpenGL the game still runs: the null device takes every call, reads back blank
// pictures of the right size, and says so in exactly one line.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Device.h"
#include "engine/render/SceneRenderer.h"

using namespace engine;

namespace {

TEST(NullDevice, SaysOnceThatPicturesAreBlank) {
    logging::SetStderr(false);
    LogCapture log;
    auto device = CreateNullDevice(360, 640);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("blank"), std::string::npos);
    EXPECT_EQ(&Device::Current(), device.get());
    EXPECT_TRUE(device->IsNull());

    test::SceneFixture scene;
    scene.AddQuad("Quad", Color::red);
    auto target = std::make_shared<RenderTexture>(32, 16);
    scene.camera->targetTexture = target;
    for (int frame = 0; frame < 3; ++frame) RenderCameras(scene.world);
    scene.camera->Render();

    const Bitmap shot = target->ReadPixels();
    EXPECT_EQ(shot.width, 32);
    EXPECT_EQ(shot.height, 16);
    EXPECT_EQ(shot.At(16, 8), (Color32{0, 0, 0, 0}));
    const Bitmap screen = device->ReadPixels(nullptr);
    EXPECT_EQ(screen.width, 360);
    EXPECT_EQ(screen.height, 640);
    EXPECT_EQ(log.Lines().size(), 1u);
    logging::SetStderr(true);
}

// With no device open at all (logic tests), a silent one stands in.
TEST(NullDevice, StandsInSilentlyWhenNoneIsOpen) {
    LogCapture log;
    Device& device = Device::Current();
    EXPECT_TRUE(device.IsNull());
    EXPECT_EQ(device.ScreenWidth(), 720);
    EXPECT_EQ(device.ScreenHeight(), 1280);
    Texture texture(2, 2);
    texture.SetPixel(1, 1, Color::red);
    texture.Apply();
    EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(NullDevice, TheNewestOpenDeviceIsCurrent) {
    logging::SetStderr(false);
    auto first = CreateNullDevice(10, 10);
    {
        auto second = CreateNullDevice(20, 20);
        EXPECT_EQ(Device::Current().ScreenWidth(), 20);
    }
    EXPECT_EQ(Device::Current().ScreenWidth(), 10);
    logging::SetStderr(true);
}

}  // namespace
