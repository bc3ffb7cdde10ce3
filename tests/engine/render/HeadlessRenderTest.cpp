// Real pictures through the off-screen EGL device: known scenes, checked pixel by pixel.
// Skipped where the machine has no EGL (Mesa's llvmpipe is enough).
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Device.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Warmup.h"

using namespace engine;

namespace {

constexpr int kSize = 64;

::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << ", " << int(actual.a) << "), wanted ("
                                             << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b)
                                             << ", " << int(expected.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
const Color32 kYellow{255, 255, 0, 255}, kMagenta{255, 0, 255, 255}, kCyan{0, 255, 255, 255};

class HeadlessRender : public ::testing::Test, public test::SceneFixture {
protected:
    void SetUp() override {
        device = CreateHeadlessDevice(kSize, kSize);
        if (!device) {
            log.Clear();
            GTEST_SKIP() << "no off-screen OpenGL on this machine";
        }
        camera->targetTexture = target;
    }
    void TearDown() override {
        // Any GL trouble is logged; a clean run logs nothing.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    }

    Bitmap Shot() {
        camera->Render();
        return target->ReadPixels();
    }
    // A quad in front of the camera showing a 2 x 2 picture texel for texel, unlit.
    std::shared_ptr<Texture> PictureQuad(std::vector<Color32> texels) {
        auto texture = std::make_shared<Texture>(2, 2);
        texture->filterMode = FilterMode::Point;
        texture->SetPixels32(std::move(texels));
        auto material = std::make_shared<Material>(ShaderKind::Unlit);
        material->mainTexture = texture;
        Add("Picture", std::make_shared<Mesh>(MeshKit::Quad()), material);
        return texture;
    }

    LogCapture log;
    std::unique_ptr<Device> device;
    std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(kSize, kSize);
};

// The quad spans about pixels 18..46 each way; the rest is the blue clear colour.
TEST_F(HeadlessRender, RedUnlitQuadInFrontOfTheClearColour) {
    AddQuad("Red", Color::red);
    const Bitmap image = Shot();
    ASSERT_EQ(image.width, kSize);
    ASSERT_EQ(image.height, kSize);
    EXPECT_TRUE(Near(image.At(32, 32), kRed));
    EXPECT_TRUE(Near(image.At(20, 44), kRed));
    for (auto [x, y] : {std::pair{2, 2}, {61, 2}, {2, 61}, {61, 61}, {32, 12}, {12, 32}}) {
        EXPECT_TRUE(Near(image.At(x, y), kBlue)) << x << ", " << y;
    }
}

// +X shows on the right and +Y at the top (row 0 of the picture), as a person looking
// along +Z sees it: no axis is mirrored anywhere between the world and the picture.
TEST_F(HeadlessRender, WorldAxesLandWhereTheEyeExpects) {
    AddQuad("Right", Color::green, {0.8f, 0, 0}, ShaderKind::Unlit, 0.4f);
    AddQuad("Up", Color::yellow, {0, 0.8f, 0}, ShaderKind::Unlit, 0.4f);
    const Bitmap image = Shot();
    EXPECT_TRUE(Near(image.At(54, 32), kGreen));
    EXPECT_TRUE(Near(image.At(10, 32), kBlue));
    EXPECT_TRUE(Near(image.At(32, 10), kYellow));
    EXPECT_TRUE(Near(image.At(32, 54), kBlue));
}

TEST_F(HeadlessRender, NearerOpaqueSurfacesHideFartherOnes) {
    AddQuad("Far", Color::green, {0, 0, 0.5f});
    AddQuad("Near", Color::red, {0, 0, -0.5f}, ShaderKind::Unlit, 0.5f);
    const Bitmap image = Shot();
    EXPECT_TRUE(Near(image.At(32, 32), kRed));
    EXPECT_TRUE(Near(image.At(22, 32), kGreen));
}

TEST_F(HeadlessRender, BackFacesAreCulledUnlessDoubleSided) {
    camera->transform().SetPosition({0, 0, 2});
    camera->transform().SetEulerAngles({0, 180, 0});
    auto& quad = AddQuad("Quad", Color::red);
    EXPECT_TRUE(Near(Shot().At(32, 32), kBlue));
    quad.sharedMaterial()->doubleSided = true;
    EXPECT_TRUE(Near(Shot().At(32, 32), kRed));
}

TEST_F(HeadlessRender, TransparentSurfacesBlendOverWhatIsBehind) {
    AddQuad("Glass", Color(1, 1, 1, 0.5f), {0, 0, -0.5f}, ShaderKind::UnlitTransparent);
    AddQuad("Wall", Color::red, {0, 0, 0.5f}, ShaderKind::Unlit, 0.5f);
    const Bitmap image = Shot();
    EXPECT_TRUE(Near(image.At(32, 32), {255, 128, 128, 255}));   // half white over red
    EXPECT_TRUE(Near(image.At(20, 32), {128, 128, 255, 255}));   // half white over the blue clear
}

TEST_F(HeadlessRender, CameraCullingMaskSkipsOtherLayers) {
    AddQuad("Hidden", Color::red).gameObject().layer = 3;
    camera->cullingMask = ~(1u << 3);
    EXPECT_TRUE(Near(Shot().At(32, 32), kBlue));
    camera->cullingMask = 1u << 3;
    EXPECT_TRUE(Near(Shot().At(32, 32), kRed));
}

// Texel (0, 0) is the bottom-left one and shows at the quad's bottom left; a changed
// texel reaches the GPU on the next draw.
TEST_F(HeadlessRender, TexturesMapUprightAndUploadChanges) {
    auto texture = PictureQuad({kRed, kGreen, kYellow, kMagenta});

    Bitmap image = Shot();
    EXPECT_TRUE(Near(image.At(25, 39), kRed));
    EXPECT_TRUE(Near(image.At(39, 39), kGreen));
    EXPECT_TRUE(Near(image.At(25, 25), kYellow));
    EXPECT_TRUE(Near(image.At(39, 25), kMagenta));

    texture->UpdateRect(1, 1, 1, 1, &kCyan);
    image = Shot();
    EXPECT_TRUE(Near(image.At(39, 25), kCyan));
    EXPECT_TRUE(Near(image.At(25, 39), kRed));
}

// A texture written on frame after frame goes to spare GPU copies, so no upload waits
// for a frame in flight; each copy must still catch up on every write it missed, so the
// picture always shows all of them, whichever texels each frame wrote.
TEST_F(HeadlessRender, TextureWrittenEveryFrameShowsEveryWrite) {
    auto texture = PictureQuad({kRed, kRed, kRed, kRed});
    // Texel (x, y) shows at this pixel of the shot.
    const auto at = [](int x, int y) { return std::pair{x == 0 ? 25 : 39, y == 0 ? 39 : 25}; };
    const Color32 colours[] = {kGreen, kYellow, kMagenta, kCyan, kBlue};
    std::vector<Color32> expected(4, kRed);
    for (int frame = 0; frame < 9; ++frame) {
        const int x = frame % 2, y = (frame / 2) % 2;
        const Color32 colour = colours[frame % 5];
        texture->UpdateRect(x, y, 1, 1, &colour);
        expected[static_cast<size_t>(y * 2 + x)] = colour;
        const Bitmap image = Shot();
        device->EndFrame();
        for (int ty = 0; ty < 2; ++ty)
            for (int tx = 0; tx < 2; ++tx) {
                const auto [px, py] = at(tx, ty);
                EXPECT_TRUE(Near(image.At(px, py), expected[static_cast<size_t>(ty * 2 + tx)]))
                    << "frame " << frame << ", texel " << tx << ", " << ty;
            }
    }
    // Left alone for a few seconds it gives its spares back; written again, it still
    // shows every write.
    for (int frame = 0; frame < 150; ++frame) {
        camera->Render();
        device->EndFrame();
    }
    for (int frame = 0; frame < 3; ++frame) {
        texture->UpdateRect(frame % 2, 0, 1, 1, &colours[frame]);
        expected[static_cast<size_t>(frame % 2)] = colours[frame];
        const Bitmap image = Shot();
        device->EndFrame();
        for (int tx = 0; tx < 2; ++tx) {
            const auto [px, py] = at(tx, 0);
            EXPECT_TRUE(Near(image.At(px, py), expected[static_cast<size_t>(tx)])) << "after idling, texel " << tx;
        }
        const auto [px, py] = at(1, 1);
        EXPECT_TRUE(Near(image.At(px, py), expected[3]));
    }
}

// A texture written twice within one frame (drawn between the writes) writes the copy
// already taken for that frame the second time; the spares must still learn of it.
TEST_F(HeadlessRender, TextureWrittenTwiceInAFrameKeepsBothWritesOnLaterFrames) {
    auto texture = PictureQuad({kRed, kRed, kRed, kRed});
    Shot();
    device->EndFrame();
    texture->UpdateRect(0, 0, 1, 1, &kGreen);
    Shot();
    texture->UpdateRect(1, 1, 1, 1, &kYellow);  // the same frame, after a draw
    Shot();
    device->EndFrame();
    for (int frame = 0; frame < 4; ++frame) {  // each of these frames takes another copy
        texture->UpdateRect(1, 0, 1, 1, frame % 2 ? &kCyan : &kMagenta);
        const Bitmap image = Shot();
        device->EndFrame();
        EXPECT_TRUE(Near(image.At(25, 39), kGreen)) << "frame " << frame;
        EXPECT_TRUE(Near(image.At(39, 25), kYellow)) << "frame " << frame;
        EXPECT_TRUE(Near(image.At(39, 39), frame % 2 ? kCyan : kMagenta)) << "frame " << frame;
    }
}

TEST_F(HeadlessRender, LitFacesTowardsTheLightAreBrighter) {
    Add("Ball", std::make_shared<Mesh>(MeshKit::Sphere(0.6f)), std::make_shared<Material>(ShaderKind::Lit, Color::white));
    auto& sun = world.CreateGameObject("Sun").AddComponent<Light>();
    const std::uint8_t front = Shot().At(32, 32).r;  // the light travels +Z, onto the side we see
    sun.transform().SetEulerAngles({0, 180, 0});
    const std::uint8_t back = Shot().At(32, 32).r;
    EXPECT_GT(front, 200);
    EXPECT_LT(back, front - 60);
    EXPECT_GT(back, 0);  // ambient still lights the dark side
}

// A material without a picture is drawn by a program that samples none: its pixels are
// exactly those of the same material with a white picture, lit or not, opaque or blended.
TEST_F(HeadlessRender, BareMaterialsDrawAsWithAWhitePicture) {
    auto white = std::make_shared<Texture>(2, 2);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) white->SetPixel(x, y, Color::white);
    white->Apply();
    world.CreateGameObject("Sun").AddComponent<Light>().transform().SetEulerAngles({30, 20, 0});
    auto material = std::make_shared<Material>(ShaderKind::Lit, Color(0.9f, 0.6f, 0.7f, 0.8f));
    Add("Ball", std::make_shared<Mesh>(MeshKit::Sphere(0.6f)), material);
    for (ShaderKind shader : {ShaderKind::Lit, ShaderKind::Unlit, ShaderKind::UnlitTransparent}) {
        material->shader = shader;
        material->blend = shader == ShaderKind::UnlitTransparent ? BlendMode::Alpha : BlendMode::Opaque;
        material->mainTexture = nullptr;
        const Bitmap bare = Shot();
        material->mainTexture = white;
        const Bitmap textured = Shot();
        EXPECT_NE(bare.At(32, 32), bare.At(1, 1)) << int(shader);  // the ball is there
        EXPECT_EQ(bare.pixels, textured.pixels) << int(shader);
    }
}

// A particle's corners all sit at its centre; uv2 pushes them out in view space, so it
// faces the camera from any side.
TEST_F(HeadlessRender, ParticlesFaceTheCameraFromAnySide) {
    auto particle = std::make_shared<Mesh>();
    particle->SetVertices(std::vector<Vector3>(4, Vector3::zero));
    particle->SetUv2({{-0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, -0.3f}});
    particle->SetTriangles({0, 1, 2, 0, 2, 3});
    Add("Spark", particle, std::make_shared<Material>(ShaderKind::Particles, Color::red));
    EXPECT_TRUE(Near(Shot().At(32, 32), kRed));
    camera->transform().SetPosition({-2, 0, 0});
    camera->transform().SetEulerAngles({0, 90, 0});  // now looking along +X
    const Bitmap side = Shot();
    EXPECT_TRUE(Near(side.At(32, 32), kRed));
    EXPECT_TRUE(Near(side.At(38, 26), kRed));  // the same square, not an edge-on sliver
    EXPECT_TRUE(Near(side.At(50, 32), kBlue));
}

// The UI's way in: pixel-space quads through an orthographic view, tinted by vertex
// colour, drawn over whatever is there whatever its depth.
TEST_F(HeadlessRender, UiQuadsDrawInPixelsWithVertexColours) {
    AddQuad("Scene", Color::red);
    camera->Render();
    Mesh panel;
    panel.SetVertices({{8, 8, 0}, {8, 24, 0}, {24, 24, 0}, {24, 8, 0}});
    panel.SetColors(std::vector<Color>(4, Color::green));
    panel.SetTriangles({0, 1, 2, 0, 2, 3});
    const Material ui(ShaderKind::UI);
    device->SetTarget(target.get());
    ViewState view;
    view.projection = Matrix4x4::Ortho(0, kSize, 0, kSize, -1, 1);
    device->SetView(view);
    device->Draw({&panel, 0, &ui, Matrix4x4::Translate({20, 20, 0})});
    const Bitmap image = target->ReadPixels();
    // The panel covers pixels 28..44 from the bottom left, inside the red quad's 18..46.
    EXPECT_TRUE(Near(image.At(36, 64 - 36), kGreen));
    EXPECT_TRUE(Near(image.At(22, 64 - 22), kRed));
    EXPECT_TRUE(Near(image.At(36, 64 - 24), kRed));
}

// The capture path: make a render texture active, copy it into a texture.
TEST_F(HeadlessRender, TextureReadPixelsCopiesTheActiveRenderTexture) {
    AddQuad("Right", Color::green, {0.8f, 0, 0}, ShaderKind::Unlit, 0.4f);
    AddQuad("Up", Color::yellow, {0, 0.8f, 0}, ShaderKind::Unlit, 0.4f);
    camera->Render();
    RenderTexture::SetActive(target);
    Texture copy(kSize, kSize);
    copy.ReadPixels(Rect(0, 0, kSize, kSize), 0, 0);
    RenderTexture::SetActive(nullptr);
    // Texture rows count from the bottom: the yellow quad above the centre is at y = 54.
    EXPECT_TRUE(Near(copy.GetPixel32(32, 54), kYellow));
    EXPECT_TRUE(Near(copy.GetPixel32(54, 32), kGreen));
    EXPECT_TRUE(Near(copy.GetPixel32(32, 10), kBlue));
}

TEST_F(HeadlessRender, TheScreenIsTheBackBufferOfTheGivenSize) {
    camera->targetTexture = nullptr;
    AddQuad("Red", Color::red);
    RenderCameras(world);
    const Bitmap screen = device->ReadPixels(nullptr);
    ASSERT_EQ(screen.width, kSize);
    ASSERT_EQ(screen.height, kSize);
    EXPECT_TRUE(Near(screen.At(32, 32), kRed));
    EXPECT_TRUE(Near(screen.At(2, 2), kBlue));
}

// Where the UI will lie opaque over the screen, the cameras drawing on it shade nothing:
// opaque and see-through surfaces alike leave the clear colour there, the rest of the
// screen shows them, and a camera drawing into a texture is not touched.
TEST_F(HeadlessRender, CoveredScreenPixelsAreLeftOutOfTheCamerasOnTheScreen) {
    AddQuad("Red", Color::red, {0, 0, 0.5f}, ShaderKind::Unlit, 4.0f);  // the whole screen
    AddQuad("Glass", Color(1, 1, 1, 0.5f), {0, 0, -0.5f}, ShaderKind::UnlitTransparent);
    camera->targetTexture = nullptr;
    const Rect covered = Rect::MinMaxRect(24, 8, 40, 56);  // pixels, origin bottom-left
    RenderCameras(world, {covered});
    const Bitmap screen = device->ReadPixels(nullptr);  // top row first
    const auto at = [&](int x, int y) { return screen.At(x, kSize - 1 - y); };
    EXPECT_TRUE(Near(at(32, 32), kBlue));
    EXPECT_TRUE(Near(at(24, 8), kBlue));
    EXPECT_TRUE(Near(at(39, 55), kBlue));
    EXPECT_TRUE(Near(at(23, 32), {255, 128, 128, 255}));  // glass over red, just left of the rect
    EXPECT_TRUE(Near(at(40, 32), {255, 128, 128, 255}));
    EXPECT_TRUE(Near(at(32, 2), kRed));
    // The next frame covers nothing: every pixel is drawn again.
    RenderCameras(world);
    EXPECT_TRUE(Near(device->ReadPixels(nullptr).At(32, 32), {255, 128, 128, 255}));

    camera->targetTexture = target;
    RenderCameras(world, {covered});
    EXPECT_TRUE(Near(target->ReadPixels().At(32, 32), {255, 128, 128, 255}));
}

// The warm-up draws every kind in its pixel of the screen or its own small targets;
// the frame it runs in shows only the scene, and a scene drawn into a target after it
// is drawn whole, with no scissor or view left behind.
TEST_F(HeadlessRender, WarmUpLeavesNoMarkOnTheFrame) {
    std::vector<DrawKind> kinds;
    for (ShaderKind shader : {ShaderKind::Lit, ShaderKind::Unlit, ShaderKind::UnlitTransparent, ShaderKind::UI,
                              ShaderKind::Particles})
        for (DrawTarget where : {DrawTarget::Screen, DrawTarget::Texture, DrawTarget::TextureWithDepth}) {
            DrawKind kind;
            kind.shader = shader;
            kind.blend = shader == ShaderKind::Lit ? BlendMode::Opaque : BlendMode::Alpha;
            kind.powerOfTwoWidth = where != DrawTarget::Texture;
            kind.channels = {true, true, shader == ShaderKind::Particles, shader != ShaderKind::Lit};
            kind.target = where;
            kinds.push_back(kind);
        }
    Warmup::Request(kinds);
    camera->targetTexture = nullptr;
    camera->backgroundColor = Color::white;
    AddQuad("Red", Color::red);
    // A frame draws what its budget allows: at least one kind, so this ends.
    for (size_t frame = 0; frame < kinds.size() && Warmup::Pending(); ++frame) RenderCameras(world);
    EXPECT_FALSE(Warmup::Pending());
    const Bitmap screen = device->ReadPixels(nullptr);
    EXPECT_TRUE(Near(screen.At(32, 32), kRed));
    for (int x : {0, 1, kSize - 1})
        for (int y : {0, 1, kSize - 1}) EXPECT_TRUE(Near(screen.At(x, y), {255, 255, 255, 255})) << x << ", " << y;
    camera->targetTexture = target;
    const Bitmap shot = Shot();
    EXPECT_TRUE(Near(shot.At(32, 32), kRed));
    EXPECT_TRUE(Near(shot.At(kSize - 1, kSize - 1), {255, 255, 255, 255}));
    Warmup::Reset();
}

// Meshes and textures outlive devices (the app may reopen one); a new device uploads
// them again instead of using the old device's freed names.
TEST_F(HeadlessRender, ResourcesDrawAgainOnANewDevice) {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixel(0, 0, Color::green);
    AddQuad("Quad", Color::white).sharedMaterial()->mainTexture = texture;
    EXPECT_TRUE(Near(Shot().At(32, 32), kGreen));
    device.reset();
    device = CreateHeadlessDevice(kSize, kSize);
    ASSERT_TRUE(device);
    EXPECT_TRUE(Near(Shot().At(32, 32), kGreen));
}

}  // namespace
