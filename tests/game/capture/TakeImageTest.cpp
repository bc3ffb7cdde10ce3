// The capture camera through the off-screen EGL device: a known scene photographed,
// tinted, saved and loaded back. Skipped only where the machine has no EGL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "TempDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/core/capture/TakeImage.h"

using namespace engine;
using bindery::TakeImage;

namespace {

// Photographs a small scene on an off-screen device and probes single pixels of what TakeImage
// returns, copies or saves. The fixture wires one camera, one square target of this size and one
// tintable quad into a TakeImage, so a case only has to call it and look at known spots. A tint
// given to GetImage stays on the model, and later calls to Save photograph it as it then stands.
// The instance cases at the end build their own world and need no device, so they run even where
// the scene cases are skipped.
constexpr int kSize = 256;

::testing::AssertionResult Near(Color32 actual, Color32 expected) {
    // A channel may differ by up to 2 to allow for rounding: 253 passes for an expected 255, 252
    // does not.
    const auto off = [](int a, int b) { return std::abs(a - b) > 2; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << ", " << int(actual.a) << ")";
    return ::testing::AssertionSuccess();
}

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};

// A camera at (0, 0, -2) looking along +Z into a 256² target over a blue clear; a white
// unlit quad (the "spray can") at the centre and a small yellow one near the top.
class TakeImageScene : public ::testing::Test {
protected:
    void SetUp() override {
        logging::SetStderr(false);
        device = CreateHeadlessDevice(kSize, kSize);
        // The skip returns from SetUp and the test body is not run, so take may stay null here.
        if (!device) GTEST_SKIP() << "no off-screen OpenGL on this machine";

        auto& cameraObject = world.CreateGameObject("Capture Camera");
        cameraObject.transform().SetPosition({0, 0, -2});
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.backgroundColor = Color::blue;
        // The fixture keeps its own reference to the target, so a case can check that the camera
        // still has it after a capture.
        camera.targetTexture = target;

        auto& capture = world.CreateGameObject("Take Image").AddComponent<TakeImage>();
        capture.camera = &camera;
        // Only the can is handed over for tinting. The yellow quad stays out of it and so serves
        // as a fixed colour to compare with.
        capture.renderer = &AddQuad("Can", Color::white, {0, 0, 0}, 1.0f);
        AddQuad("Top", Color::yellow, {0, 0.9f, 0}, 0.3f);
        take = &capture;
    }
    // This runs after a skipped SetUp as well, so stderr comes back on in either case.
    void TearDown() override { logging::SetStderr(true); }

    // Gives each quad a mesh and a material of its own, so changing one quad's material in a test
    // cannot recolour another. The returned reference is what a case hands to TakeImage or
    // retextures later.
    MeshRenderer& AddQuad(const char* name, const Color& color, const Vector3& position, float size) {
        auto& go = world.CreateGameObject(name);
        go.transform().SetPosition(position);
        go.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>(MeshKit::Quad({size, size})));
        auto& renderer = go.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Material>(ShaderKind::Unlit, color));
        return renderer;
    }

    World world;
    std::unique_ptr<Device> device;
    std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(kSize, kSize);
    TakeImage* take = nullptr;
};

// Texture pixel (0, 0) is the bottom left, so the top quad shows in high rows.
TEST_F(TakeImageScene, GetImageTintsTheModelAndReturnsTheWholeTarget) {
    LogCapture log;
    const std::shared_ptr<Texture> picture = take->GetImage(Color::red);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), kSize);
    EXPECT_EQ(picture->Height(), kSize);
    EXPECT_TRUE(Near(picture->GetPixel32(128, 128), kRed));
    // Row 228 falls inside the quad at y = 0.9; were the picture upside down, yellow would turn up
    // in row 28 instead.
    EXPECT_TRUE(Near(picture->GetPixel32(128, 128 + 100), kYellow));
    EXPECT_TRUE(Near(picture->GetPixel32(128, 128 - 100), kBlue));
    EXPECT_TRUE(Near(picture->GetPixel32(3, 3), kBlue));
    // A second tint replaces the first. Multiplied onto the red left by the call before, green
    // would come out black.
    EXPECT_TRUE(Near(take->GetImage(Color::green)->GetPixel32(128, 128), kGreen));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// The tint goes to the renderer's own material: other users of the authored one keep white.
TEST_F(TakeImageScene, GetImageTintsBothModelsThroughTheirOwnMaterials) {
    // This quad covers row 28, where the untouched scene shows the blue background.
    MeshRenderer& second = AddQuad("Second", Color::white, {0, -0.9f, 0}, 0.3f);
    take->renderer2 = &second;
    // Taken before the capture, so it still refers to the authored material whatever the renderer
    // uses afterwards.
    const std::shared_ptr<Material> authored = second.sharedMaterial();
    const std::shared_ptr<Texture> picture = take->GetImage(Color::green);
    EXPECT_TRUE(Near(picture->GetPixel32(128, 128), kGreen));
    EXPECT_TRUE(Near(picture->GetPixel32(128, 128 - 100), kGreen));
    EXPECT_EQ(authored->color, Color::white);
}

// Pictures to show, copied on the GPU: each keeps no pixels, and shown on the top quad
// (white, unlit) its middle is its own colour, as GetImage photographs it.
TEST_F(TakeImageScene, GetImagesCopiesEachColourOnTheGpu) {
    LogCapture log;
    const std::vector<Color> colors{Color::red, Color::green, Color::blue, Color::red};
    const std::vector<std::shared_ptr<Texture>> pictures = take->GetImages(colors);
    ASSERT_EQ(pictures.size(), colors.size());
    // Whatever the copying does with the camera in between, its target must be back in place for
    // the next capture.
    EXPECT_EQ(take->camera->targetTexture, target);
    // At z = -0.01 this quad is slightly nearer to the camera at z = -2 than the yellow one of
    // equal size, and so hides it.
    MeshRenderer& top = AddQuad("Screen", Color::white, {0, 0.9f, -0.01f}, 0.3f);
    const Color32 expected[] = {kRed, kGreen, kBlue, kRed};
    for (size_t i = 0; i < colors.size(); ++i) {
        ASSERT_NE(pictures[i], nullptr);
        EXPECT_EQ(pictures[i]->Width(), kSize);
        // The pixels cannot be read directly, which is why the loop shows each picture in the
        // scene and photographs that.
        EXPECT_FALSE(pictures[i]->IsReadable());
        top.sharedMaterial()->mainTexture = pictures[i];
        // RTImage renders the scene anew, so it picks up the texture set just before; the can
        // keeps its last tint, but row 228 does not touch it.
        const std::shared_ptr<Texture> shown = take->RTImage();
        EXPECT_TRUE(Near(shown->GetPixel32(128, 128 + 100), expected[i])) << "colour " << i;
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(TakeImageScene, RTImageLeavesTheActiveRenderTargetAsItWas) {
    // Neither the capture target nor null, so a capture that resets the active target to either
    // would be noticed. The null case follows separately.
    auto other = std::make_shared<RenderTexture>(8, 8);
    RenderTexture::SetActive(other);
    take->RTImage();
    EXPECT_EQ(RenderTexture::Active(), other);
    RenderTexture::SetActive(nullptr);
    take->RTImage();
    EXPECT_EQ(RenderTexture::Active(), nullptr);
}

TEST_F(TakeImageScene, SavedPictureLoadsBackPixelForPixel) {
    TempDataDir data;
    LogCapture log;
    ASSERT_TRUE(take->Save("Level_1_image_done"));
    BackgroundWriter::Shared().Flush();
    EXPECT_TRUE(std::filesystem::exists(data.Data() / "Level_1_image_done.png"));
    const std::shared_ptr<Texture> loaded = TakeImage::LoadImage("Level_1_image_done");
    ASSERT_NE(loaded, nullptr);
    // Save takes its own photograph, so this compares two captures; they agree because nothing in
    // the scene changes between them.
    EXPECT_EQ(loaded->GetPixels32(), take->RTImage()->GetPixels32());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(TakeImageScene, SavingUnderANameTwiceKeepsOnlyTheSecondPicture) {
    TempDataDir data;
    // The returned picture is ignored; the call is here for the tint it leaves on the can, which
    // Save then photographs.
    take->GetImage(Color::red);
    ASSERT_TRUE(take->Save("Level_1_image_done"));
    take->GetImage(Color::green);
    ASSERT_TRUE(take->Save("Level_1_image_done"));
    // With no flush in between, the load has to deliver the second save even if both writes were
    // still queued.
    const std::shared_ptr<Texture> loaded = TakeImage::LoadImage("Level_1_image_done");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(Near(loaded->GetPixel32(128, 128), kGreen));
    EXPECT_EQ(data.AllFiles().size(), 1u);  // no temporary left beside it
}

// The flag is read when the component first becomes active.
TEST(TakeImageInstance, RegistersOnlyWhenAskedWhenFirstActive) {
    World world;
    auto& plain = world.CreateGameObject("Plain").AddComponent<TakeImage>();
    // This component became active as it was added, with the flag still unset.
    EXPECT_NE(TakeImage::Instance(), &plain);

    auto& go = world.CreateGameObject("Registered");
    // Switched off before the component is added, which leaves time to set the flag before the
    // first activation.
    go.SetActive(false);
    auto& registered = go.AddComponent<TakeImage>();
    registered.instance = true;
    EXPECT_NE(TakeImage::Instance(), &registered);
    go.SetActive(true);
    EXPECT_EQ(TakeImage::Instance(), &registered);
}

TEST(TakeImageInstance, WithoutACameraNothingIsCapturedAndOneLineSaysWhy) {
    logging::SetStderr(false);
    TempDataDir data;
    World world;
    auto& take = world.CreateGameObject("Take Image").AddComponent<TakeImage>();
    LogCapture log;
    EXPECT_EQ(take.RTImage(), nullptr);
    EXPECT_FALSE(take.Save("Level_1_image_done"));
    // RTImage and Save each report the missing camera, and the line names the object so that it
    // can be found in a scene.
    EXPECT_EQ(log.Count("TakeImage 'Take Image': no capture camera; nothing captured"), 2);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(data.AllFiles().empty());
    logging::SetStderr(true);
}

}  // namespace
