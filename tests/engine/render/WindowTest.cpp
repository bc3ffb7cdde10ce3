// The window device: a GL 3.3 core context on an SDL window. Skipped without a display
// (run it under xvfb-run to check the window path on a headless machine).
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Device.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

TEST(WindowDevice, DrawsIntoTheWindowsBackBuffer) {
    logging::SetStderr(false);
    auto window = Window::Create({.title = "test", .width = 90, .height = 160, .vsync = false, .hidden = true});
    logging::SetStderr(true);
    if (!window) GTEST_SKIP() << "no display";
    auto device = CreateWindowDevice(*window);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->ScreenWidth(), window->DrawableWidth());
    EXPECT_EQ(device->ScreenHeight(), window->DrawableHeight());

    test::SceneFixture scene;
    scene.AddQuad("Red", Color::red);
    RenderCameras(scene.world);
    const Bitmap shot = device->ReadPixels(nullptr);
    window->Swap();
    ASSERT_EQ(shot.width, window->DrawableWidth());
    EXPECT_EQ(shot.At(shot.width / 2, shot.height / 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(1, 1), (Color32{0, 0, 255, 255}));
}

}  // namespace
